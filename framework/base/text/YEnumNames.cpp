#include "base/text/YEnumNames.h"

#include "base/YException.h"
#include "base/text/YCharacter.h"
#include "base/text/YFormatter.h"

#include <algorithm>

// Nearly every keyword differs at its first letter, so a scan needs no index that would have to be built and shared.
std::optional<int> FindKeyword(std::span<const char* const> keywords, const YString& name) noexcept {
    using namespace YCharacter;
    const auto same = [](char16_t unit, char letter) { return ToLower(BaseLetter(unit)) == ToLower(char16_t(letter)); };
    const auto found = std::ranges::find_if(keywords, [&](const char* keyword) {
        return keyword && std::ranges::equal(name.View(), std::string_view(keyword), same);
    });
    if (name.IsEmpty() || found == keywords.end())
        return std::nullopt;
    return int(found - keywords.begin());
}

void ThrowInvalidIdentifier(const char* typeName, const YString& name) {
    throw YException(Format("Invalid {0} identifier to parse ({1}).", typeName, name));
}
