/*
 * Keeps check boxes mutually exclusive through plain pointers both ways, which `Add`, `Remove` and
 * the destructor keep in step.
 */
#include "gui/toolkit/buttons/YCheckBoxGroup.h"

#include "gui/toolkit/buttons/YCheckBox.h"

YCheckBoxGroup::~YCheckBoxGroup() {
    for (YCheckBox* box : boxes_)
        box->group_ = nullptr;
}

void YCheckBoxGroup::Add(YCheckBox& box) {
    // A box already in this group leaves first too, so it is not listed twice and its own state
    // does not count below.
    if (box.group_)
        box.group_->Remove(box);
    if (GetSelected())
        box.Write(YCheckBoxState::Off);
    boxes_.push_back(&box);
    box.group_ = this;
    box.Invalidate();
}

void YCheckBoxGroup::Remove(YCheckBox& box) {
    if (std::erase(boxes_, &box) != 0)
        box.group_ = nullptr;
}

// Null matches no member, so it switches them all off.
void YCheckBoxGroup::Select(const YCheckBox* box) {
    for (YCheckBox* member : boxes_)
        member->Write(member == box ? YCheckBoxState::On : YCheckBoxState::Off);
}

YCheckBox* YCheckBoxGroup::GetSelected() const {
    const int index = GetSelectedIndex();
    return index < 0 ? nullptr : boxes_[size_t(index)];
}

int YCheckBoxGroup::GetSelectedIndex() const {
    const auto selected = std::ranges::find_if(boxes_, &YCheckBox::IsChecked);
    return selected == boxes_.end() ? -1 : int(selected - boxes_.begin());
}
