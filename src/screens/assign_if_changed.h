// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Stores `value` in `field`. True when that changed the field, so the setter
/// emits its change signal only then: QML re-evaluates every binding on a
/// property each time its signal fires, even for the same value.
template<typename T>
[[nodiscard]] bool assignIfChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
