#pragma once

#include "base/text/YEnumNames.h"
#include "base/xml/YXMLItem.h"

#include <atomic>
#include <concepts>
#include <optional>
#include <type_traits>

/// What an attribute can hold: a YString, a bool (0 or 1), an integer, a float or a double.
template <class T>
concept YStorableValue = std::is_arithmetic_v<T> || std::same_as<T, YString>;

/// A direction and an XML item, so that one operation both saves and loads, under the same names and defaults:
///
///     void Band::Store(YStoreContext& context) {
///         context.Store("Gain", gain_, 0.0);
///         context.StoreEnum("Type", type_, kTypeNames, Type::Peak);
///         if (auto child = context.Child("Envelope"))
///             envelope_.Store(*child);
///     }
///
/// A stored number that is not finite loads as if it were absent. Ranges are for the caller to check.
class YStoreContext {
public:
    /// Stores into a root item of its own.
    explicit YStoreContext(const YString& rootName);
    /// Loads from a root item of its own, which the caller fills through GetItem.
    YStoreContext();
    /// These work on the caller's item.
    YStoreContext(bool storing, YXMLItem& item) : storing_(storing), item_(&item) {}
    static YStoreContext Storing(YXMLItem& item) { return {true, item}; }
    static YStoreContext Loading(const YXMLItem& item) { return {false, const_cast<YXMLItem&>(item)}; }

    bool IsStoring() const { return storing_; }
    bool IsLoading() const { return !storing_; }
    YXMLItem& GetItem() const { return *item_; }
    /// The context of the first sub-item of that name. Storing creates it; loading gives nothing when it is absent.
    std::optional<YStoreContext> Child(const YString& name) const;
    /// As Child, but an absent sub-item loads as an empty one, so that everything in it gets its default.
    YStoreContext ChildOrEmpty(const YString& name) const;
    /// Empty when absent.
    YString GetAttributeText(const YString& name) const { return item_->GetAttribute(name); }
    YString GetCachedAttributeText() const { return item_->GetCachedAttribute(); }
    /// Compressed.
    void SaveToFile(const YString& path) const { item_->SaveCompressedToFile(path); }

    /// The default is left out when storing, and is what an absent attribute loads as.
    template <YStorableValue T>
    void Store(const YString& name, T& value, const std::type_identity_t<T>& defaultValue) const {
        if (storing_ && IsSame(value, defaultValue))
            item_->RemoveAttribute(name);
        else if (!Store(name, value))
            value = defaultValue;
    }
    /// Always written. An absent attribute leaves the value as it is, and gives false.
    template <YStorableValue T>
    bool Store(const YString& name, T& value) const {
        if (!storing_)
            return Read(item_->FindAttribute(name), value);
        Write(name, value);
        return true;
    }

    /// The same two forms for a number that is brought into its range when it is loaded.
    template <YStorableValue T>
    void StoreClamped(const YString& name, T& value, T defaultValue, T low, T high) const {
        Store(name, value, defaultValue);
        ClampLoaded(value, low, high);
    }
    template <YStorableValue T>
    bool StoreClamped(const YString& name, T& value, T low, T high) const {
        const bool present = Store(name, value);
        ClampLoaded(value, low, high);
        return present;
    }

    /// The first form, for a setting that other threads use meanwhile.
    template <YStorableValue T>
    void Store(const YString& name, std::atomic<T>& shared, const std::type_identity_t<T>& defaultValue) const {
        T value = shared;
        Store(name, value, defaultValue);
        if (!storing_)
            shared = value;
    }

    /// The same two forms for an enumeration, by name. An unknown name loads as the first value.
    template <class Enum>
    void StoreEnum(const YString& name, Enum& value, const YEnumNames<Enum>& names, Enum defaultValue) const {
        if (storing_ && value == defaultValue)
            item_->RemoveAttribute(name);
        else if (!StoreEnum(name, value, names))
            value = defaultValue;
    }
    template <class Enum>
    bool StoreEnum(const YString& name, Enum& value, const YEnumNames<Enum>& names) const {
        YString text = storing_ ? names.NameOfValue(value) : YString();
        const bool present = Store(name, text);
        if (present && !storing_)
            value = names.Parse(text);
        return present;
    }

    // Arrays are attributes named by a prefix and a number that counts from `first`. Loading prefers the older form, a
    // sub-item of that name with a "value" attribute.

    /// Absent values load as 0.
    void SerializeFloatList(std::span<float> values, const YString& prefix, int first = 0) const;
    /// Bytes that are zero when the default is zero, or non-zero when it is not, are left out and load as the default.
    void SerializeBoolArray(std::span<uint8_t> values, const YString& prefix, int first = 0,
                            uint8_t defaultValue = 0) const;

private:
    template <class T>
    void ClampLoaded(T& value, T low, T high) const {
        if (!storing_)
            value = value < low ? low : value > high ? high : value;
    }

    template <class T>
    static bool IsSame(const T& a, const T& b) {
        if constexpr (std::floating_point<T>)
            return double(a) - b <= 1e-50 && double(b) - a <= 1e-50;
        else
            return a == b;
    }

    template <class T>
    void Write(const YString& name, const T& value) const {
        if constexpr (std::same_as<T, YString>)
            item_->SetAttribute(name, value);
        else if constexpr (std::same_as<T, float>)
            item_->SetAttributeFloat(name, value);
        else if constexpr (std::floating_point<T>)
            item_->SetAttributeDouble(name, value);
        else if constexpr (std::signed_integral<T>)
            item_->SetAttributeInt64(name, value);
        else
            item_->SetAttributeUInt64(name, value);
    }

    template <class T>
    static bool Read(const YString* text, T& value) {
        if (!text)
            return false;
        if constexpr (std::floating_point<T>)
            return ReadFinite(*text, value);
        else if constexpr (std::integral<T>)
            value = T(text->ToInteger());
        else
            value = *text;
        return true;
    }
    static bool ReadFinite(const YString& text, double& value);
    static bool ReadFinite(const YString& text, float& value);
    const YString* FindArrayElement(const YString& name) const;

    bool storing_;
    std::shared_ptr<YXMLItem> root_;
    YXMLItem* item_;
};
