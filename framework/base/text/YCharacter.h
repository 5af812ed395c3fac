#pragma once

/// Tests and mappings of single UTF-16 units, independent of any locale.
namespace YCharacter {

/// Space and every control code.
constexpr bool IsBlank(char16_t unit) {
    return unit <= u' ';
}
constexpr bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}
constexpr char16_t ToLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}
constexpr char16_t ToUpper(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? char16_t(unit - u'a' + u'A') : unit;
}
constexpr bool IsLetter(char16_t unit) {
    return ToLower(unit) >= u'a' && ToLower(unit) <= u'z';
}
/// 0 to 15 for a hexadecimal digit of either case, else -1.
constexpr int DigitValue(char16_t unit) {
    if (IsDigit(unit))
        return unit - u'0';
    const char16_t lower = ToLower(unit);
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}
/// An accented letter without its accents; any other character stays as it is.
char16_t BaseLetter(char16_t unit);

} // namespace YCharacter
