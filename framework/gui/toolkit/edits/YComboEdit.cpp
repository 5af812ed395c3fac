#include "gui/toolkit/edits/YComboEdit.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"

YComboEdit::YComboEdit(YControl* parent, const YString& id, const YString& text)
    : YEdit(parent, id, text), dropDown_(std::make_unique<YMenu>()) {
    auto& button = AddLayout<YLayoutRight>().Create<YButton>("Menu", YStdIcon::Down);
    button.useParentHelp = true;
    button.clickEvent.Add(this, &YComboEdit::ShowDropDown);
    dropDown_->closeEvent.Add(this, [this] {
        if (const YMenuItem* chosen = dropDown_->GetChosenItem())
            SetText(chosen->GetText());
    });
}

YComboEdit::~YComboEdit() = default;

void YComboEdit::SetItems(const std::vector<YString>& texts) {
    dropDown_->Clear();
    for (const YString& text : texts)
        dropDown_->AddItem(text);
}

void YComboEdit::ShowDropDown() {
    dropDown_->ShowNonModal(this);
}

void YComboEdit::LoadFromXML(const YXMLItem& element) {
    YEdit::LoadFromXML(element);
    std::vector<YString> texts;
    if (const YXMLItem* items = element.FindSubItem("items"))
        for (const YXMLItem* item : items->GetSubItems("item"))
            texts.push_back(item->GetAttribute("text"));
    SetItems(texts);
}

void YComboEdit::AppendHelp(YXMLItem& collector) const {
    YEdit::AppendHelp(collector);
    DescribeControl(collector, "Combo-edit",
                    "Combo-edit control is editable like normal editor, however you can use button located on the "
                    "right side to show a menu containing predefined values ");
    DescribeGestures(collector, {"<control>Up, Down or Space key</control> or a click on the button shows the menu."});
}

bool YComboEdit::HandleMouseEvent(const YSystemEvent& event) {
    if (!event.IsKeyboard() || (event.key != YKey::Up && event.key != YKey::Down))
        return YEdit::HandleMouseEvent(event);
    if (event.kind == YSystemEvent::KeyDown)
        ShowDropDown();
    return true;
}
