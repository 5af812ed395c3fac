/*
 * Lays out an on-screen keyboard from left to right, as capital modes, letters, numbers, editing
 * keys and signs, leaving out the blocks that the filter's kind does not need. A click on a key
 * becomes a system event, which goes first to the listener and then to the target edit. Character
 * keys carry capitals and are lowered on sending, depending on the mode and on the text before the
 * caret. The keyboard can be part of a dialog, or a window of its own that works on a copy of an
 * edit.
 */
#include "gui/dialogs/textentry/YKeyboardControl.h"

#include "base/text/YCharacter.h"
#include "base/text/YTranslation.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "gui/toolkit/edits/YKeyGlyph.h"

YKeyboardControl::YKeyboardControl(YControl* parent, const YString& id, const YCharFilter::Interface& filter,
                                   bool withTabAndEnter)
    : YControl(parent, id), top_(AddLayout<YLayoutTop>()), bottom_(AddLayout<YLayoutBottom>()),
      blocks_(AddLayout<YLayoutHorizontal>()) {
    SetControlType(YControlType::Empty);
    tabStop = enableSaveState = false;

    using Kind = YCharFilter::Kind;
    const Kind kind = filter.GetKind();
    // Other kinds, such as hexadecimal integers, get the letters as well, with the keys they
    // refuse disabled.
    const bool hasLetters = kind != Kind::Integer && kind != Kind::Float;
    if (hasLetters)
        AddLetters(filter);
    if (kind != Kind::Letters) {
        YLayout& numbers = AddBlock("Numbers", 3);
        // Next to the letters the width comes from the ratios: of 260 free pixels, letters (10)
        // get 200 and numbers (3) get 60. Alone, the number block needs a minimum of its own.
        numbers.GetOwner().minimumClientSize.width = hasLetters ? 0 : 150;
        for (const char* row : {"789", "456", "123", ".0-"})
            AddKeyRow(numbers, row, filter);
    }
    AddSpacer();
    AddSpecialKeys(withTabAndEnter);
    if (kind == Kind::All) {
        AddSpacer();
        YLayout& signs = AddBlock("SpecChar", 0);
        for (const char* row : {"+-/*=", ".,!?:", "`@#$%", "<>()~"})
            AddKeyRow(signs, row, filter);
    }
}

// The filter is read during construction and not kept, so a filter set on the edit later does not
// change the keys.
YKeyboardControl::YKeyboardControl(YControl* parent, const YString& id, YEdit& edit)
    : YKeyboardControl(parent, id, edit.GetFilter(), edit.IsMultiLine()) {
    target = &edit;
}

YLayout& YKeyboardControl::AddBlock(const YString& id, int ratio) {
    auto& block = blocks_.Create<YContainer>(id);
    block.layoutRatio.x = ratio;
    return block.AddLayout<YLayoutVertical>();
}

void YKeyboardControl::AddSpacer() {
    blocks_.Create<YSpacer>("spacer", YSize{8, 8});
}

void YKeyboardControl::AddLetters(const YCharFilter::Interface& filter) {
    YLayout& modes = AddBlock("SpecKeys1", 0);
    // Together with the three boxes this makes four entries, as many as the letter block has rows.
    modes.Create<YContainer>("Filler");
    const auto addMode = [&](const char* id, const char* caption, YCheckBox::Binding state) {
        auto& box = modes.Create<YCheckBox>(id, TranslateString(caption), state);
        box.tabStop = false;
        capsGroup_.Add(box);
    };
    addMode("AutoCapsLock", " Auto Caps ", &autoCaps_);
    addMode("CapsLock", " Caps Lock ", &capsLock_);
    // Has no flag of its own: choosing it in the group clears the other two, and that means no
    // capitals.
    addMode("NoCapsLock", " Disabled ", false);

    YLayout& letters = AddBlock("Letters", 10);
    AddKeyRow(letters, "QWERTYUIOP", filter);
    AddKeyRow(letters, "ASDFGHJKL", filter, 10, 10);
    AddKeyRow(letters, "ZXCVBNM", filter, 20, 30);
    AddCharacterKey(AddRow(letters, "SpacebarContainer", 30, 40), "Spacebar", u' ', filter);
    AddSpacer();
}

void YKeyboardControl::AddSpecialKeys(bool withTabAndEnter) {
    YLayout& block = AddBlock("SpecKeys2", 0);
    const auto addKey = [&](const char* id, YContent content, int key) {
        auto& button = block.Create<YButton>(id, std::move(content));
        button.tabStop = false;
        button.layoutRatio = {100, 100};
        button.clickEvent.Add(this, [this, key] { OnSpecialKey(key); });
    };
    addKey("BackSpace", {TranslateString("Backspace"), MakeKeyGlyph(YKeyGlyph::Backspace, *this)}, YKey::Backspace);
    addKey("Delete", TranslateString("Delete"), YKey::Delete);
    if (withTabAndEnter) {
        addKey("Tab", TranslateString("Tab"), YKey::Tab);
        addKey("Enter", {TranslateString("Enter"), MakeKeyGlyph(YKeyGlyph::Enter, *this)}, YKey::Return);
    }
}

YLayout& YKeyboardControl::AddRow(YLayout& block, const YString& id, int leftIndent, int rightIndent) {
    auto& row = block.Create<YContainer>(id);
    // The indents are taken off first, so that the keys share the width that remains.
    row.AddLayout<YLayoutOccupyBorder>(leftIndent, 0, rightIndent, 0);
    return row.AddLayout<YLayoutHorizontal>();
}

void YKeyboardControl::AddKeyRow(YLayout& block, const YString& characters, const YCharFilter::Interface& filter,
                                 int leftIndent, int rightIndent) {
    YLayout& row = AddRow(block, characters, leftIndent, rightIndent);
    for (const char16_t character : characters)
        AddCharacterKey(row, YString::FromChar(character), character, filter);
}

YButton& YKeyboardControl::AddCharacterKey(YLayout& row, const YString& id, char16_t character,
                                           const YCharFilter::Interface& filter) {
    auto& key = row.Create<YButton>(id, YString::FromChar(character));
    key.tabStop = false;
    key.layoutRatio = {100, 100};
    key.SetFont(YStdFont::Large1);
    // A refused key is disabled and not left out, so the rows keep their shape.
    key.SetEnabled(filter.Accepts(character));
    key.clickEvent.Add(this, [this, character] { OnCharacterKey(character); });
    return key;
}

/// Automatic capitals begin the text and each sentence.
bool YKeyboardControl::WantsCapital() const {
    // Without a target there is no text to look at, so automatic mode then gives small letters.
    if (!autoCaps_ || !target)
        return capsLock_;
    // Walks back from the start of the selection, which the key will replace. After "Hi. " the
    // space is skipped and the full stop ends the search with a capital; after "Hi " the "i"
    // answers false. Reaching the start of the text also gives a capital.
    for (int position = target->GetSelection().start; position > 0; --position) {
        const char16_t unit = YCharacter::BaseLetter(target->GetText()[position - 1]);
        if (YCharacter::IsLetter(unit) || YCharacter::IsDigit(unit))
            return false;
        if (unit == u'.' || unit == u'!' || unit == u'?')
            break;
    }
    return true;
}

void YKeyboardControl::OnCharacterKey(char16_t character) {
    // Digits and signs have no small form and pass through ToLower unchanged.
    Send({.kind = YSystemEvent::Character, .character = WantsCapital() ? character : YCharacter::ToLower(character)});
}

void YKeyboardControl::OnSpecialKey(int key) {
    // Tab alone would move the focus.
    const uint8_t modifiers = key == YKey::Tab ? YButtons::Ctrl : 0;
    // Handling the key press may delete this keyboard, in which case the release is not sent.
    const YControlRef<> self = this;
    Send({.kind = YSystemEvent::KeyDown, .buttons = modifiers, .key = key});
    if (self)
        Send({.kind = YSystemEvent::KeyUp, .buttons = modifiers, .key = key});
}

void YKeyboardControl::Send(YSystemEvent event) {
    const YPoint pointer = GetMousePosition();
    event.x = pointer.x;
    event.y = pointer.y;
    // Added to the buttons already set, so that the Ctrl of a Tab key is kept.
    event.buttons |= QueryMouseButtons();
    // The list holds copies of both references. If the listener deletes the keyboard, the loop
    // touches no member any more, and a target that has gone is skipped.
    for (const YControlRef<>& receiver : {listener, YControlRef<>(target)})
        if (receiver)
            receiver->DispatchEvent(event);
}

void OpenKeyboard(YEdit& edit) {
    // What was typed into one that is still open is written back first.
    if (edit.keyboardWindow)
        edit.keyboardWindow->CloseWindow();
    auto window = std::make_unique<YKeyboardControl>(nullptr, "Keyboard", edit);
    YKeyboardControl& keyboard = *window;
    // From here the edit owns the window, so deleting the edit also removes its keyboard.
    edit.keyboardWindow = std::move(window);
    keyboard.InitializeWindow(&edit, TranslateString("Keyboard"), false);
    keyboard.SetCaptionType(YCaptionType::None);
    keyboard.moveToScreenCenter = keyboard.autoSaveState = false;

    auto& copy = keyboard.GetTopLayout().Create<YEdit>("Edit", YString(), false);
    copy.CopyFrom(edit);
    // The copy may show more lines than the edit, at least 4 if multi-line. The edit's own number
    // is remembered because copying back would otherwise bring the larger one along.
    const int ownLines = edit.minimumVisibleLines;
    copy.minimumVisibleLines = std::max(ownLines, edit.IsMultiLine() ? 4 : 1);
    // The constructor aimed the keys at the edit itself. They must go to the copy, so that the
    // edit stays unchanged until the window closes.
    keyboard.target = &copy;
    // Writes back on every close, whatever the modal result, so the Cancel value of the Close
    // button discards nothing. The change event comes last, when the edit already has its new
    // text.
    keyboard.closeEvent.Add(&edit, [&edit, &copy, ownLines] {
        edit.CopyFrom(copy);
        edit.minimumVisibleLines = ownLines;
        edit.EnsureCaretVisible();
        edit.FireChangeEvent();
    });
    auto& close = keyboard.GetBottomLayout().Create<YButton>("Close", TranslateString("Close"));
    close.modalValue = YModalValue::Cancel;
    close.tabStop = false;

    // The size has to be known before the window can be placed.
    keyboard.RecomputeLayout();
    const YRect screen = YControl::GetWorkAreaOf(&edit);
    const YPoint place = edit.GetScreenPosition() + YPoint{(edit.GetWidth() - keyboard.GetWidth()) / 2, 0};
    // The right and bottom edges are inclusive, hence the + 1. On a work area of 0 to 1919, a
    // keyboard 600 wide wanted at 5000 lands at 1320 and ends at 1919. The maximum is applied
    // last, so one too large for the screen keeps its top left corner visible.
    keyboard.SetWindowPosition({std::max(std::min(place.x, screen.right + 1 - keyboard.GetWidth()), screen.left),
                                std::max(std::min(place.y, screen.bottom + 1 - keyboard.GetHeight()), screen.top)});
    copy.SetFocus();
    keyboard.ShowNonModal(&edit);
}
