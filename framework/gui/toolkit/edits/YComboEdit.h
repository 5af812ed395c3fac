#pragma once

#include "gui/toolkit/edits/YEdit.h"

/// An edit with a menu of suggested texts. Choosing one replaces the text, and posts no `changeEvent`.
class YComboEdit : public YEdit {
public:
    YComboEdit(YControl* parent, const YString& id = {}, const YString& text = {});
    ~YComboEdit() override;

    void SetItems(const std::vector<YString>& texts);
    /// Opens the menu at the pointer.
    void ShowDropDown();

    void LoadFromXML(const YXMLItem& element) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;

private:
    std::unique_ptr<YMenu> dropDown_;
};
