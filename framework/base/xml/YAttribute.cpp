#include "base/xml/YAttribute.h"

#include "base/YException.h"

#include <algorithm>

YAttributeList::YAttributeList(std::vector<YAttribute> attributes) : attributes_(std::move(attributes)) {
    std::ranges::reverse(attributes_);
    std::ranges::stable_sort(attributes_, YLessNoCase(), &YAttribute::name);
}

const YAttribute& YAttributeList::operator[](int index) const {
    if (index < 0 || index >= GetCount())
        ThrowIndexOutOfRange();
    return attributes_[size_t(index)];
}

int YAttributeList::FindIndex(const YString& name) const {
    const auto place = std::ranges::lower_bound(attributes_, name, YLessNoCase(), &YAttribute::name);
    return place != end() && place->name.EqualsNoCase(name) ? int(place - begin()) : -1;
}

const YString* YAttributeList::Find(const YString& name) const {
    const int index = FindIndex(name);
    return index < 0 ? nullptr : &attributes_[size_t(index)].value;
}

YString YAttributeList::Get(const YString& name, const YString& defaultValue) const {
    const YString* value = Find(name);
    return value ? *value : defaultValue;
}

void YAttributeList::Set(const YString& name, const YString& value) {
    const auto place = std::ranges::lower_bound(attributes_, name, YLessNoCase(), &YAttribute::name);
    if (place != end() && place->name.EqualsNoCase(name))
        place->value = value;
    else
        attributes_.insert(place, {name, value});
}

void YAttributeList::Remove(const YString& name) {
    const auto [first, last] = std::equal_range(begin(), end(), YAttribute{name, {}}, [](const auto& a, const auto& b) {
        return a.name.CompareNoCase(b.name) < 0;
    });
    attributes_.erase(first, last);
}
