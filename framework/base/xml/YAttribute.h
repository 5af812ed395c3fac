#pragma once

#include "base/text/YString.h"

#include <vector>

struct YAttribute {
    YString name, value;

    bool operator==(const YAttribute&) const = default;
};

/// The attributes of a tag, sorted by name. Names are matched without regard to case and accents.
class YAttributeList {
public:
    YAttributeList() = default;
    /// From the order in which a tag gives them. A repeated name is kept, and the last one counts.
    explicit YAttributeList(std::vector<YAttribute> attributes);

    int GetCount() const { return int(attributes_.size()); }
    bool IsEmpty() const { return attributes_.empty(); }
    const YAttribute& operator[](int index) const;
    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

    /// -1 when absent.
    int FindIndex(const YString& name) const;
    /// The value, or null when absent; valid until the list changes.
    const YString* Find(const YString& name) const;
    YString Get(const YString& name, const YString& defaultValue = {}) const;
    void Set(const YString& name, const YString& value);
    void Remove(const YString& name);

    bool operator==(const YAttributeList&) const = default;

private:
    std::vector<YAttribute> attributes_;
};
