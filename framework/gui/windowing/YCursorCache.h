#pragma once

#include "gui/windowing/YCursor.h"

#include <map>
#include <memory>

/// A back end's system cursors, made once for each picture and dropped after it.
/// `SystemCursor` owns one, and is built from the picture and any further arguments.
template <class SystemCursor>
class YCursorCache {
public:
    template <class... Arguments>
    const SystemCursor& Get(const std::shared_ptr<const YCursor::Picture>& picture, Arguments... arguments) {
        std::erase_if(cursors_, [](const auto& entry) { return entry.first.expired(); });
        return cursors_.try_emplace(picture, *picture, arguments...).first->second;
    }

    void Clear() { cursors_.clear(); }

private:
    std::map<std::weak_ptr<const YCursor::Picture>, SystemCursor, std::owner_less<>> cursors_;
};
