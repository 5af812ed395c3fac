#include "base/xml/YStoreContext.h"

#include <cmath>
#include <limits>

namespace {

template <class Real>
bool ReadInRange(const YString& text, Real& value) {
    const double number = text.ToDouble();
    const bool spelledOut = number == 0 && (text.FindNoCase(u"inf"_y) >= 0 || text.FindNoCase(u"nan"_y) >= 0);
    if (spelledOut || std::abs(number) > std::numeric_limits<Real>::max())
        return false;
    value = Real(number);
    return true;
}

} // namespace

YStoreContext::YStoreContext(const YString& rootName)
    : storing_(true), root_(std::make_shared<YXMLItem>(rootName)), item_(root_.get()) {}

YStoreContext::YStoreContext() : YStoreContext(YString()) {
    storing_ = false;
}

std::optional<YStoreContext> YStoreContext::Child(const YString& name) const {
    YXMLItem* child = storing_ ? &item_->GetOrCreateSubItem(name) : item_->FindSubItem(name);
    return child ? std::optional(YStoreContext(storing_, *child)) : std::nullopt;
}

YStoreContext YStoreContext::ChildOrEmpty(const YString& name) const {
    const auto child = Child(name);
    return child ? *child : YStoreContext();
}

bool YStoreContext::ReadFinite(const YString& text, double& value) {
    return ReadInRange(text, value);
}

bool YStoreContext::ReadFinite(const YString& text, float& value) {
    return ReadInRange(text, value);
}

const YString* YStoreContext::FindArrayElement(const YString& name) const {
    const YXMLItem* child = item_->FindSubItem(name);
    const YString* value = child ? child->FindAttribute(u"value"_y) : nullptr;
    return value ? value : item_->FindAttribute(name);
}

void YStoreContext::SerializeFloatList(std::span<float> values, const YString& prefix, int first) const {
    for (float& value : values) {
        const YString name = prefix + YString::FromInteger(first++);
        if (storing_)
            Write(name, value);
        else if (!Read(FindArrayElement(name), value))
            value = 0;
    }
}

void YStoreContext::SerializeBoolArray(std::span<uint8_t> values, const YString& prefix, int first,
                                       uint8_t defaultValue) const {
    for (uint8_t& value : values) {
        const YString name = prefix + YString::FromInteger(first++);
        if (!storing_) {
            if (!Read(FindArrayElement(name), value))
                value = defaultValue;
        } else if ((value != 0) == (defaultValue != 0)) {
            item_->RemoveAttribute(name);
        } else {
            Write(name, value);
        }
    }
}
