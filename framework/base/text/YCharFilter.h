#pragma once

/// Classes of characters to which text can be restricted. Only ASCII letters and digits count as such.
namespace YCharFilter {

/// Tells an input method which characters to offer.
enum class Kind { Letters = 1, Integer = 2, AlphaStrict = 3, Float = 6, Alpha = 7, IntegerHexa = 10, All = 23 };

class Interface {
public:
    constexpr Interface(Kind kind, bool (*accepts)(char16_t)) : kind_(kind), accepts_(accepts) {}
    constexpr bool Accepts(char16_t unit) const { return accepts_(unit); }
    constexpr Kind GetKind() const { return kind_; }

private:
    Kind kind_;
    bool (*accepts_)(char16_t);
};

extern const Interface AllFilter;
extern const Interface LettersFilter;
/// Letters, digits, space, "-" and ".".
extern const Interface AlphaFilter;
/// Letters and digits.
extern const Interface AlphaStrictFilter;
/// Digits and "-".
extern const Interface IntegerFilter;
extern const Interface IntegerHexaFilter;
/// Digits, "-" and ".".
extern const Interface FloatFilter;

} // namespace YCharFilter
