/*
 * Keeps the text control and the effect's note in step. An edit goes to the effect through the
 * change event, and a timer brings loaded notes and fonts back. The last agreed text tells which
 * side has changed.
 */
#include "plugins/YNotepad/editor/YNotepadField.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/textentry/YKeyboardControl.h"
#include "gui/toolkit/edits/YEdit.h"

#include <algorithm>

namespace {

YStdFont FontOf(const YNotepadAudioEffectPlugin& effect) {
    // The clamp keeps the cast within the known fonts.
    return YStdFont(std::clamp(int(effect.Value(YNotepadAudioEffectPlugin::kFont)), 0, kStdFontCount - 1));
}

} // namespace

YNotepadField::YNotepadField(YControl* parent, const YString& id, YNotepadAudioEffectPlugin& effect)
    : YContainer(parent, id), effect_(effect) {
    auto& keys = AddLayout<YLayoutBottom>();
    edit_ = &Create<YMultiLineEdit>("Edit", effect.GetNote(), false);
    edit_->minimumClientSize = {300, 160};
    edit_->layoutRatio = {100, 100};
    edit_->SetFont(FontOf(effect));
    edit_->SetHelp(u"<name>Note</name> keeps your text with the project: what you type is saved with the plug-in's "
                   u"settings. Ctrl+A selects all, and Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste."_y);
    edit_->changeEvent.Add(this, [this] { OnEdited(); });
    // Read back from the control, so that the first comparison starts out equal.
    shownNote_ = edit_->GetText();
    SetClientLayoutControl(edit_);
    keyboard_ = &keys.Create<YKeyboardControl>("Keyboard", *edit_);
}

YNotepadField::~YNotepadField() {
    // Whatever was typed since the last event.
    if (edit_->GetText() != shownNote_)
        effect_.SetNote(edit_->GetText());
}

void YNotepadField::Initialize() {
    YContainer::Initialize();
    if (!IsTimerRunning())
        StartTimer(kRefreshMilliseconds);
}

void YNotepadField::OnEdited() {
    shownNote_ = edit_->GetText();
    effect_.SetNote(shownNote_);
}

void YNotepadField::Update() {
    // Typed text goes first. Otherwise the next step would find the older note in the effect and
    // overwrite what was just typed.
    if (edit_->GetText() != shownNote_)
        OnEdited();
    // Setting the text just when it differs leaves the control alone on an idle refresh.
    if (YString note = effect_.GetNote(); note != shownNote_) {
        edit_->SetText(note);
        shownNote_ = std::move(note);
    }
    if (const YStdFont font = FontOf(effect_); font != edit_->GetFont()) {
        edit_->SetFont(font);
        edit_->Invalidate();
    }
}
