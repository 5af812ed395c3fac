/*
 * Wraps an enumeration's underlying integer, so that flags combine with type checks and without
 * casts at the point of use. A single flag or a braced list converts to a set. The changing
 * methods compute a new set, assign it and return the object, so calls can be chained.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

/// A set of the flags of an `enum class` whose enumerators are bit masks (1, 2, 4...).
template <class Enum>
class YFlags {
public:
    using Bits = std::underlying_type_t<Enum>;

    constexpr YFlags() = default;
    constexpr YFlags(Enum flag) : bits_(Bits(flag)) {}
    constexpr YFlags(std::initializer_list<Enum> flags) {
        for (Enum flag : flags)
            Set(flag);
    }
    // Goes through the converting constructor, and keeps bits that no enumerator names.
    static constexpr YFlags FromBits(Bits bits) { return Enum(bits); }

    constexpr Bits GetBits() const { return bits_; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr explicit operator bool() const { return bits_ != 0; }
    /// True when all of the given flags are set.
    constexpr bool Has(YFlags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
    // False for an empty argument, for which Has is true.
    constexpr bool HasAny(YFlags flags) const { return (bits_ & flags.bits_) != 0; }
    // Narrow Bits are promoted to int here, and the cast brings the result back: 129 without 128
    // gives 1.
    constexpr YFlags Without(YFlags flags) const { return FromBits(Bits(bits_ & ~flags.bits_)); }

    constexpr YFlags& Set(YFlags flags, bool on = true) { return *this = on ? *this | flags : Without(flags); }
    constexpr YFlags& Clear(YFlags flags) { return Set(flags, false); }
    constexpr YFlags& Toggle(YFlags flags) { return *this = FromBits(Bits(bits_ ^ flags.bits_)); }
    constexpr YFlags& operator|=(YFlags flags) { return Set(flags); }
    constexpr YFlags& operator&=(YFlags flags) { return *this = *this & flags; }

    // As friends, these operators are found once one operand is a YFlags, and the other may then
    // be a plain flag. Two plain flags need the operator from Y_DECLARE_FLAGS.
    friend constexpr YFlags operator|(YFlags a, YFlags b) { return FromBits(Bits(a.bits_ | b.bits_)); }
    friend constexpr YFlags operator&(YFlags a, YFlags b) { return FromBits(Bits(a.bits_ & b.bits_)); }
    friend constexpr bool operator==(YFlags a, YFlags b) { return a.bits_ == b.bits_; }

private:
    Bits bits_ = 0;
};

/// Lets `Enum::A | Enum::B` make a set. Goes after the enumeration, outside any class.
#define Y_DECLARE_FLAGS(Enum)                                                                                          \
    constexpr YFlags<Enum> operator|(Enum a, Enum b) {                                                                 \
        return YFlags<Enum>(a) | b;                                                                                    \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)
