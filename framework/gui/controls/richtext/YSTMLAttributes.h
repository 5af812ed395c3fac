#pragma once

#include "base/text/YEnumNames.h"
#include "base/xml/YAttribute.h"
#include "gui/graphics/YColor.h"

struct YSTMLSize;

/// Reads a tag's attributes into fields. A field keeps its default when its attribute is absent.
class YSTMLAttributes {
public:
    explicit YSTMLAttributes(const YAttributeList& list) : list_(list) {}

    const YString* Find(const YString& name) const { return list_.Find(name); }

    /// Decimal, and limited to 16 bits, so that no layout arithmetic can overflow on it.
    void Read(const YString& name, int& field) const;
    void Read(const YString& name, bool& field) const;
    void Read(const YString& name, uint8_t& field, int base) const;
    void Read(const YString& name, double& field) const;
    void Read(const YString& name, YColor& field) const;
    void Read(const YString& name, YSTMLSize& field) const;

    template <class Enum>
    void Read(const YString& name, Enum& field, const YEnumNames<Enum>& names) const {
        if (const YString* text = Find(name))
            field = names.Parse(*text);
    }

private:
    const YAttributeList& list_;
};
