/*
 * Finds the base letter by binary search in an included table, which must stay sorted by
 * character.
 */
#include "base/text/YCharacter.h"

#include <algorithm>
#include <iterator>

namespace {

struct Accented {
    char16_t character, base;
};

constexpr Accented kAccented[] = {
#include "base/text/YBaseLetters.inc"
};

} // namespace

char16_t YCharacter::BaseLetter(char16_t unit) {
    // Spares plain ASCII and everything else below the first entry the search.
    if (unit < kAccented[0].character)
        return unit;
    const auto found = std::ranges::lower_bound(kAccented, unit, {}, &Accented::character);
    return found != std::end(kAccented) && found->character == unit ? found->base : unit;
}
