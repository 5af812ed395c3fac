/*
 * Builds the row of modulator buttons and links it to the modulators in the bank. Each item holds
 * copies of its modulator's switch and learning state; clicks and menu commands act on the bank,
 * and UpdateCaptions then takes the copies anew. A timer compares the copies with the bank, so
 * that a change made elsewhere also reaches the buttons. The same timer destroys windows that were
 * closed, which their close event merely marks. The learn menus and the menu of the modulator set
 * share one pointer, so opening one replaces the last.
 */
#include "editors/modulators/YModulatorPanel.h"

#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/modulators/YModulatorEditor.h"
#include "editors/multiparameters/YLinkListPanel.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/menus/YMenu.h"
#include "modulators/YLFOBank.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"

namespace {

// Also bounds how long a closed window lingers before OnTimer destroys it.
constexpr int kCaptionRefreshMilliseconds = 50;

// The result values of the menu's items. OnModulatorsMenu runs only once an item was chosen, so
// the 0 of kPresets cannot be mistaken for a menu that closed without a choice.
enum Command { kPresets = 0, kRandomize = 2, kRandomizeEnabled = 3, kEnable = 5 };

constexpr const char* kButtonHelp =
    "<name>Modulator button</name> displays settings of the modulator, and holds a check box that switches it on. "
    "Click on it using your right mouse button or use the <reference><img icon=pencil> button</reference> to display "
    "a menu with learning capabilities - <reference>Learn</reference> activates the learning mode, <reference>Clear & "
    "learn</reference> also deletes all associated parameters and then activates the learning mode. After that every "
    "parameter you touch will be associated to the modulator including the range you moved. Learning mode is then "
    "stopped by clicking the modulator button.";
constexpr const char* kMenuHelp =
    "<name><img icon=Pencil> button</name> shows <reference>smart learn</reference> menu. You can also use right "
    "mouse button. In smart learn mode the modulator does not work and rather records your actions: every parameter "
    "you change is attached to the modulator with the interval of values you set.<p><example>For example, to make the "
    "modulator sweep a frequency from 1Hz to 10Hz, enable the smart learn mode, move the frequency slider from 1Hz to "
    "10Hz, then disable the learning mode by clicking on the modulator button.</example>";

} // namespace

// The plug-in and the bank are held by reference and must outlive the panel.
YModulatorPanel::YModulatorPanel(YControl* parent, const YString& id, YAudioEffectPluginToAudioPluginAdapter& plugin,
                                 YLFOBank& bank, YEditorMode mode)
    : YContainer(parent, id), plugin_(plugin), bank_(bank), mode_(mode) {
    YLayout& row = AddLayout<YLayoutHorizontal>();
    for (int index = 0; index < kCount; ++index) {
        Item& item = items_[size_t(index)];
        // The IDs count from 0 while the captions count from 1: "lfo0" is the button that reads
        // "Modulator 1".
        item.button = &row.Create<YButton>(Format("lfo{0}", index));
        // Measured by its content alone, so that a new window and a rebuilt one have the same size.
        item.button->adaptSize = false;
        item.button->SetHelp(TranslateString(kButtonHelp));
        item.button->clickEvent.Add(this, [this, index](auto&) { OnButtonClick(index); });
        item.button->rightClickEvent.Add(this,
                                         [this, index](auto&) { ShowLearnMenu(index, *items_[size_t(index)].button); });
        auto& pencil = item.button->AddLayout<YLayoutRight>().Create<YButton>("Menu", YContent(YStdIcon::Pencil));
        pencil.SetButtonLook(false);
        pencil.SetHelp(TranslateString(kMenuHelp));
        pencil.clickEvent.Add(this, [this, index, &pencil](auto&) { ShowLearnMenu(index, pencil); });
        pencil.rightClickEvent.Add(this, [this, index, &pencil](auto&) { ShowLearnMenu(index, pencil); });
        // The box works on the item's copy of the switch, not on the modulator. It keeps that
        // address, which holds because items_ is a fixed array inside the panel.
        item.enable = &item.button->AddLayout<YLayoutLeft>().Create<YCheckBox>(Format("enable{0}", index), YString(),
                                                                               &item.enabled);
        item.enable->changeEvent.Add(this, [this, index] { OnEnableChanged(index); });
    }
    menuButton_ = &row.Create<YButton>("LFOMenu", YContent(YStdIcon::Process));
    menuButton_->layoutRatio.x = 0;
    menuButton_->SetHelp(TranslateString("<name><img icon=process> button</name> displays additional menu containing "
                                         "features for modulator presets and randomization."));
    menuButton_->clickEvent.Add(this, [this](auto&) { ShowModulatorsMenu(); });
    // Must follow the loop, since it uses the button and the check box of every item. It fills the
    // captions before the first timer tick.
    UpdateCaptions();
    StartTimer(kCaptionRefreshMilliseconds);
}

// The menu and the windows go while the panel is still whole, because their close handlers capture
// it and reach into menu_ and items_.
YModulatorPanel::~YModulatorPanel() {
    menu_.reset();
    CloseEditors();
}

// A window that was closed but awaits its destruction counts as none.
YModulatorEditor* YModulatorPanel::GetEditor(int index) const {
    const Item& item = items_[size_t(index)];
    return item.editorClosed ? nullptr : item.editor.get();
}

// The mark is cleared along with the window. Left set, it would make the next tick destroy a
// window opened in the meantime.
void YModulatorPanel::CloseEditors() {
    for (Item& item : items_) {
        item.editor.reset();
        item.editorClosed = false;
    }
}

void YModulatorPanel::OnButtonClick(int index) {
    YLFO& modulator = bank_[index];
    bool stopped = false;
    {
        // Learning is tested and stopped under one lock, which is let go before the captions
        // change or a window is built.
        const YMutexLocker locker(plugin_.StateLock());
        if (modulator.targets.IsLearning()) {
            modulator.targets.StopLearning();
            stopped = true;
        }
    }
    // A click during learning just ends it; opening the window takes a second click.
    if (stopped)
        return UpdateCaptions();
    Item& item = items_[size_t(index)];
    // The old window is destroyed before its successor is built, so a modulator never has two.
    item.editor.reset();
    item.editorClosed = false;
    item.editor = std::make_unique<YModulatorEditor>(&GetRoot(), plugin_, modulator, mode_);
    // This runs inside the window's own close event, where destroying it would delete the object
    // whose event is still running.
    item.editor->closeEvent.Add(this, [this, index] { items_[size_t(index)].editorClosed = true; });
    item.editor->ShowNonModal(&GetRoot());
}

void YModulatorPanel::ShowLearnMenu(int index, YControl& anchor) {
    menu_ = CreateLearnMenu(anchor, "ModulatorLearnMenu", plugin_, bank_[index].targets);
    // No menu means that the modulator was learning and CreateLearnMenu has just stopped it, so
    // only the "REC" caption is left to replace.
    if (!menu_)
        return UpdateCaptions();
    menu_->closeEvent.Add(this, [this, index] {
        if (!menu_ || !menu_->GetChosenItem())
            return;
        const bool clear = menu_->GetResultValue() == int(YLearnCommand::ClearAndLearn);
        // The window goes before learning starts, because its targets panel points a graph at the
        // envelope of a link in the very list that learning changes.
        items_[size_t(index)].editor.reset();
        {
            const YMutexLocker locker(plugin_.StateLock());
            bank_[index].targets.StartLearning(clear);
        }
        UpdateCaptions();
    });
    menu_->ShowNonModal(&anchor);
}

// The menu is built anew at each opening, so its check icon shows the bank's switch as it is now.
void YModulatorPanel::ShowModulatorsMenu() {
    menu_ = std::make_unique<YMenu>(menuButton_, "ModulatorsMenu");
    menu_->AddItem(YMenuItem::WithDescription(
        TranslateString("Enable modulators"), TranslateString("Enables or disables the modulators."),
        bank_.IsEnabled() ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, kEnable));
    menu_->AddItem(YMenuItem::WithDescription(
        TranslateString("Randomize"),
        TranslateString("Generates random settings for the modulators using full randomization."), YStdIcon::Process,
        kRandomize));
    menu_->AddItem(YMenuItem::WithDescription(TranslateString("Randomize (only enabled)"),
                                              TranslateString("Generates random settings, but only for enabled "
                                                              "modulators."),
                                              YStdIcon::Process, kRandomizeEnabled));
    menu_->AddItem(YMenuItem::WithDescription(TranslateString("Presets"), TranslateString("Shows modulator presets."),
                                              YStdIcon::Load, kPresets));
    menu_->closeEvent.Add(this, [this] {
        if (menu_ && menu_->GetChosenItem())
            OnModulatorsMenu(menu_->GetResultValue());
    });
    menu_->ShowNonModal(menuButton_);
}

void YModulatorPanel::OnModulatorsMenu(int command) {
    switch (command) {
    case kPresets: OnPresetsButtonClick(bank_.presets, *menuButton_); break;
    case kRandomize: bank_.Randomize(); break;
    case kRandomizeEnabled: bank_.RandomizeEnabled(); break;
    case kEnable: bank_.SetEnabled(!bank_.IsEnabled()); break;
    default: break;
    }
    // Open windows show copies of the settings and targets, which a command may have changed.
    for (int index = 0; index < kCount; ++index)
        if (YModulatorEditor* editor = GetEditor(index))
            editor->RefreshAll();
    UpdateCaptions();
}

// Relies on the check box having written the item's copy before it reports the change.
void YModulatorPanel::OnEnableChanged(int index) {
    bank_[index].SetEnabled(items_[size_t(index)].enabled);
}

void YModulatorPanel::UpdateCaptions() {
    for (int index = 0; index < kCount; ++index) {
        Item& item = items_[size_t(index)];
        YLFO& modulator = bank_[index];
        item.learning = modulator.targets.IsLearning();
        item.enabled = modulator.enabled.IsOn();
        YContent caption(item.learning ? YString("REC") : Format("{0} {1}", TranslateString("Modulator"), index + 1));
        if (item.learning)
            caption.Edit().textColor = YStdColor::Red;
        item.button->SetContent(caption);
        // The copy was written behind the check box's back, so the box has to be told to redraw.
        item.enable->Invalidate();
    }
    if (IsLive())
        UpdateLayout();
}

void YModulatorPanel::OnTimer() {
    bool changed = false;
    for (int index = 0; index < kCount; ++index) {
        Item& item = items_[size_t(index)];
        // Takes the mark and clears it in one step. By now the close event has returned, so the
        // window can be destroyed.
        if (std::exchange(item.editorClosed, false))
            item.editor.reset();
        // The host, a preset or a loaded state may have switched it.
        changed |= bank_[index].enabled.IsOn() != item.enabled || bank_[index].targets.IsLearning() != item.learning;
    }
    // Without a difference nothing is rebuilt, which spares a new layout on each tick.
    if (changed)
        UpdateCaptions();
}
