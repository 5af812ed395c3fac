#pragma once

#include "gui/graphics/YBitmap.h"
#include "tools/yhost/YHostedPlugin.h"

#include <chrono>
#include <functional>
#include <thread>

// What the tests of editors in a real window do while they wait for it.
namespace YTest {

/// Runs the editor's messages until the condition holds; false after 20 seconds.
inline bool IdleUntil(YHostedPlugin& plugin, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(2ms)) {
        plugin.IdleEditor();
        if (condition())
            return true;
    }
    return false;
}

inline void IdleFor(YHostedPlugin& plugin, std::chrono::milliseconds time) {
    IdleUntil(plugin,
              [end = std::chrono::steady_clock::now() + time] { return std::chrono::steady_clock::now() > end; });
}

/// The rectangle around all that differs.
inline YRect Compare(const YBitmap& first, const YBitmap& second) {
    YRect changed;
    for (int y = 0; y < first.GetHeight(); ++y)
        for (int x = 0; x < first.GetWidth(); ++x)
            if (first.GetRow(y)[x] != second.GetRow(y)[x])
                changed = YRect::Union(changed, YRect::FromSize({x, y}, {1, 1}));
    return changed;
}

} // namespace YTest
