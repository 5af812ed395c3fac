#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Bytes to and from the Win32 clipboard, by format number. Failures throw YException.
namespace YWin32Clipboard {

void Set(unsigned format, std::span<const uint8_t> bytes);
/// The whole memory block, which may be longer than what was put in it; nothing when the format is missing.
std::optional<std::vector<uint8_t>> Get(unsigned format);

} // namespace YWin32Clipboard
