#pragma once

#include "values/YValueList.h"

/// A list of the names of an enumeration. An unknown name means its first member.
class YValueEnumBase : public YValueList {
public:
    YValueEnumBase(YValueCell<int> cell, std::span<const char* const> names) : YValueList(cell, names) {}

    /// Reads the member names "default" and "value".
    void LoadDefinition(const YXMLItem& item) override;

protected:
    bool ParseText(const YString& text) override { return SetIndex(Find(text).value_or(0)); }
};

template <class Enum>
class YValueEnum : public YValueEnumBase {
public:
    explicit YValueEnum(YEnumNames<Enum> names, Enum initial = Enum())
        : YValueEnumBase(int(initial), names.GetNames()) {}
    /// Edits the member number in its owner's variable.
    YValueEnum(YEnumNames<Enum> names, int* variable) : YValueEnumBase(variable, names.GetNames()) {}

    Enum Get() const { return Enum(GetIndex()); }
    bool Set(Enum member) { return SetIndex(int(member)); }
};
