// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Sets up the platform facilities the program needs before its window opens:
/// the per-user locations, the credential store, the bundled icon font and the
/// locale. Each step has its own guard: a failure prints one debug line and the
/// program goes on, so the facility fails later, at its first use, with a message.
void registerPlatformFacilities();
