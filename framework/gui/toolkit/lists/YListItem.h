#pragma once

#include "base/events/YEvent.h"
#include "gui/controls/content/YContent.h"

#include <any>

/// The bound of row heights, column widths and their counts, which keeps their products in range.
inline constexpr int kMaximumItemExtent = 10000;

/// A row of a list box, tree or menu. As it is, it shows the content that it holds; an item that is a view of something
/// else overrides `GetContent`, and where need be `GetText` and the check.
class YListItem : public YObject {
public:
    explicit YListItem(YContent shown = {}) : content(std::move(shown)) {}
    YListItem(const YListItem&) = delete;
    YListItem& operator=(const YListItem&) = delete;

    // Changing these repaints nothing.
    YContent content;
    bool enabled = true;
    /// It shows only in a control with `itemChecks`.
    bool hasCheckBox = true;
    /// Whatever the control's owner attaches.
    std::any userData;

    virtual YContent GetContent() const { return content; }
    /// The name by which it is searched for, and known in stored state.
    virtual YString GetText() const { return GetContent()->GetText(); }
    virtual YCheckBoxState GetCheck() const { return check_; }
    virtual void SetCheck(YCheckBoxState state) { check_ = state; }
    bool IsChecked() const { return GetCheck() != YCheckBoxState::Off; }
    /// What a click on the check box makes of the state.
    YCheckBoxState GetToggledCheck() const { return IsChecked() ? YCheckBoxState::Off : YCheckBoxState::On; }

    /// Reads the content's attributes, "check", "hascheckbox" and "enabled".
    void LoadFromXML(const YXMLItem& element);
    /// An element's "check", whatever number it holds.
    static YCheckBoxState ReadCheck(const YXMLItem& element);

private:
    template <class Item>
    friend class YItemRef;

    std::weak_ptr<const void> GetLifetime() const;

    YCheckBoxState check_ = YCheckBoxState::Off;
    /// Made when first asked for, since most items are never referred to.
    mutable std::shared_ptr<const void> lifetime_;
};

/// Observes an item, and becomes null when that is destroyed.
template <class Item>
class YItemRef {
public:
    YItemRef(Item* item = nullptr) : item_(item) {
        if (item)
            lifetime_ = item->GetLifetime();
    }

    Item* Get() const { return lifetime_.expired() ? nullptr : item_; }
    operator Item*() const { return Get(); }
    Item* operator->() const { return Get(); }

private:
    Item* item_;
    std::weak_ptr<const void> lifetime_;
};

/// A posted event about an item. It is dropped when the item goes before it is handled.
template <class Item>
class YItemEvent : public YCallback<YOnItemParams<Item*>> {
public:
    YItemEvent() {
        posted_.Add([this](const Posted& record) {
            if (record.item)
                this->Call({record.sender, record.item, record.processor});
        });
    }

    void Post(YObject* sender, Item& item) {
        if (this->HasHandlers())
            posted_.Post({sender, &item});
    }

private:
    using Posted = YOnItemParams<YItemRef<Item>>;

    YEvent<Posted> posted_;
};
