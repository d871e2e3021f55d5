// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <utility>

/// Prints the wall clock once, at the first frame that counts, so the launcher
/// can take the time from its own start to that frame and leave the exit out.
inline void reportFirstFrame()
{
    static bool reported = false;
    if (std::exchange(reported, true))
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first_frame_epoch_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}
