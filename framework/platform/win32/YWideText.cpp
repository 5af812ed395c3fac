/*
 * Converts text by filling a buffer of the greatest possible length, then cutting it to the length
 * the system reports.
 */
#include "platform/win32/YWideText.h"

#include <algorithm>
#include <windows.h>

namespace YWideText {

std::wstring FromUTF8(std::string_view text) {
    // A UTF-8 byte never yields more than one UTF-16 unit.
    std::wstring wide(text.size(), L'\0');
    if (!text.empty())
        wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide;
}

std::string ToUTF8(std::wstring_view text) {
    // A unit takes at most 3 bytes; a surrogate pair uses 4 of its 6.
    std::string bytes(3 * text.size(), '\0');
    if (!text.empty())
        bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), int(bytes.size()),
                                         nullptr, nullptr));
    return bytes;
}

std::wstring FromPath(std::string_view path) {
    std::wstring wide = FromUTF8(path);
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

} // namespace YWideText
