#pragma once

#include "base/events/YEvent.h"

#include <array>
#include <cstdint>

/// A key event. The codes, kinds and modifier bits are those of the window system.
struct YOnKeyboardShortcutParams {
    YObject* sender = nullptr;
    int key = 0;
    /// The three lowest bits are the mouse buttons.
    unsigned modifiers = 0;
    int x = 0, y = 0;
    int kind = 0;
    /// From the shortcut that matched.
    std::array<intptr_t, 2> user{};
    YEventProcessor* processor = nullptr;
};

/// The kind of handler that takes one key combination, whichever mouse buttons are down.
struct YKeyboardShortcut {
    int key = 0;
    unsigned modifiers = 0;
    /// Further modifiers may be down too.
    bool subset = false;
    int kind = 0;
    std::array<intptr_t, 2> user{};

    bool Matches(const YOnKeyboardShortcutParams& params) const {
        constexpr unsigned mouseButtons = 7;
        const unsigned down = params.modifiers & ~mouseButtons;
        return params.kind == kind && params.key == key && (subset ? down & modifiers : down) == modifiers;
    }
    void Prepare(YOnKeyboardShortcutParams& params) const { params.user = user; }
};

using YKeyboardShortcutEvent = YEvent<YOnKeyboardShortcutParams, YKeyboardShortcut>;
