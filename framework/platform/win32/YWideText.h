#pragma once

#include <string>
#include <string_view>

/// Between the platform layer's UTF-8 and the text of the system's wide functions.
namespace YWideText {

std::wstring FromUTF8(std::string_view text);
std::string ToUTF8(std::wstring_view text);
/// Also turns slashes into backslashes, which some functions insist on.
std::wstring FromPath(std::string_view path);

} // namespace YWideText
