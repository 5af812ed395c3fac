/*
 * Keeps an index into a fixed number of texts, which a function supplies on demand. Typed text,
 * steps and positions all become an index that is constrained before it is stored. A bound
 * variable can change outside these methods, so the text and position are checked again on
 * reading.
 */
#include "values/YValueList.h"

#include "base/text/YStringList.h"

#include <algorithm>

YValueList::YValueList(YValueCell<int> cell, std::span<const char* const> items)
    : YValueList(cell, int(items.size()), [items](int index) { return YString(items[index]); }) {}

// The list is held by reference and its size checked at each call, since it may have shrunk since
// count_ was taken.
YValueList::YValueList(YValueCell<int> cell, const YStringList& items)
    : YValueList(cell, items.GetCount(),
                 [&items](int index) { return index < items.GetCount() ? items[index] : YString(); }) {}

// Constrain reads count_, so that member must be initialized before default_.
YValueList::YValueList(YValueCell<int> cell, int count, std::function<YString(int)> item)
    : cell_(cell), count_(count), default_(Constrain(cell.Get())), item_(std::move(item)) {
    cell_.Set(default_);
}

YString YValueList::GetTextOfIndex(int index) const {
    return index >= 0 && index < count_ ? item_(index) : YString();
}

double YValueList::GetPosition() const {
    return count_ > 1 ? double(Constrain(GetIndex())) / (count_ - 1) : 0;
}

bool YValueList::Step(int steps) {
    // The sum is made in 64 bits so that a large step cannot overflow.
    return SetIndex(Constrain(int64_t(GetIndex()) + steps));
}

void YValueList::Clamp() {
    // Testing first avoids raising the changed flag for an index that already fits.
    if (Constrain(GetIndex()) != GetIndex())
        SetIndex(GetIndex());
}

bool YValueList::ParseText(const YString& text) {
    const auto index = Find(text);
    return index && SetIndex(*index);
}

std::optional<int> YValueList::Find(const YString& text) const {
    for (int index = 0; index < count_; ++index)
        if (item_(index).EqualsNoCase(text))
            return index;
    return std::nullopt;
}

int YValueList::IndexAt(double position) const {
    return int((count_ - 1) * ClampPosition(position) + 0.5);
}

int YValueList::Constrain(int64_t index) const {
    // The upper limit is applied first, so an empty list gives 0 and not -1.
    return int(std::max<int64_t>(0, std::min<int64_t>(index, count_ - 1)));
}
