/*
 * Defines the shared filters, each pairing a kind with a stateless test of a single unit. Being
 * constant-initialized, they are ready before any dynamic initializer runs.
 */
#include "base/text/YCharFilter.h"

#include "base/text/YCharacter.h"

using namespace YCharacter;

namespace YCharFilter {

constinit const Interface AllFilter{Kind::All, [](char16_t) { return true; }};
constinit const Interface LettersFilter{Kind::Letters, IsLetter};
constinit const Interface AlphaFilter{
    Kind::Alpha, [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u' ' || c == u'-' || c == u'.'; }};
constinit const Interface AlphaStrictFilter{Kind::AlphaStrict, [](char16_t c) { return IsLetter(c) || IsDigit(c); }};
// Units are judged one by one, so the position and number of signs go unchecked: "1-2-" passes.
constinit const Interface IntegerFilter{Kind::Integer, [](char16_t c) { return IsDigit(c) || c == u'-'; }};
constinit const Interface IntegerHexaFilter{Kind::IntegerHexa, [](char16_t c) { return DigitValue(c) >= 0; }};
constinit const Interface FloatFilter{Kind::Float, [](char16_t c) { return IsDigit(c) || c == u'-' || c == u'.'; }};

} // namespace YCharFilter
