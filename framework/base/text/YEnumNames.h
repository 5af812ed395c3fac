#pragma once

#include "base/text/YString.h"

#include <optional>
#include <span>

/// Index of the first ASCII keyword that equals the name without regard to case and accents.
/// The empty name is never found.
std::optional<int> FindKeyword(std::span<const char* const> keywords, const YString& name) noexcept;
[[noreturn]] void ThrowInvalidIdentifier(const char* typeName, const YString& name);

/// The stored names of an enumeration whose values run from 0:
///
///     inline constexpr const char* kCheckStateNames[] = {"off", "on", "grayed"};
///     inline constexpr YEnumNames<YCheckState> kCheckStates{kCheckStateNames};
template <class Enum>
class YEnumNames {
public:
    constexpr YEnumNames(std::span<const char* const> names) : names_(names) {}

    constexpr int GetCount() const { return int(names_.size()); }
    constexpr std::span<const char* const> GetNames() const { return names_; }

    /// Empty for a value without a name.
    YString NameOfValue(Enum value) const { return size_t(value) < names_.size() ? names_[size_t(value)] : YString(); }

    std::optional<Enum> Find(const YString& name) const {
        const auto index = FindKeyword(names_, name);
        return index ? std::optional(Enum(*index)) : std::nullopt;
    }
    /// An unknown name gives the first value.
    Enum Parse(const YString& name) const { return Find(name).value_or(Enum()); }
    /// The empty name gives the first value; an unknown one throws "Invalid <type> identifier to parse (<name>)."
    Enum ParseStrict(const YString& name, const char* typeName) const {
        const auto value = Find(name);
        if (!value && !name.IsEmpty())
            ThrowInvalidIdentifier(typeName, name);
        return value.value_or(Enum());
    }

private:
    std::span<const char* const> names_;
};
