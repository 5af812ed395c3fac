#pragma once

#include <array>
#include <cstddef>

/// A single-byte encoding whose lower half is ASCII.
struct YCodePage {
    static constexpr size_t kCount = 28;

    /// The canonical name, then aliases; the rest is null.
    std::array<const char*, 6> names;
    /// The characters of the bytes 0x80 to 0xFF; U+FFFD where there is none. Terminated.
    char16_t upperHalf[128 + 1];
};

extern const std::array<YCodePage, YCodePage::kCount> kCodePages;
