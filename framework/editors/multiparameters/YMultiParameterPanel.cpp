/*
 * Builds one item per multiparameter, with a button, a pencil, and a tracker and switch button
 * that share one place, and keeps them in step with the live objects. User actions run through the
 * handlers into the multiparameter and then back through UpdateItem, which redraws the item and
 * records what it showed. A timer compares that record with the live state, so changes from
 * elsewhere reach the screen as well. A window that closes itself is only flagged at first and
 * freed on the next tick. State is mostly read under the plug-in's lock, which is released before
 * controls are touched.
 */
#include "editors/multiparameters/YMultiParameterPanel.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/multiparameters/YLinkListPanel.h"
#include "editors/multiparameters/YMultiParameterEditor.h"
#include "editors/parameters/YParameterValue.h"
#include "editors/parameters/YRecordGestures.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/YParameterGesture.h"
#include "plugin/midi/YMIDIControllers.h"
#include "plugin/multiparameters/YMultiParameter.h"
#include "plugin/parameters/YAutomationAdapter.h"

namespace {

constexpr int kPanelRefreshMilliseconds = 50;

// The learn menu's own commands and the panel's share one result value, so the numbers must not
// overlap. kReorder is a base to which the target index is added: 20 to 23 for four
// multiparameters. New commands must stay out of that range.
enum Command {
    kLearn = int(YLearnCommand::Learn),
    kClearAndLearn = int(YLearnCommand::ClearAndLearn),
    kAttachController = 10,
    kReorder = 20
};

constexpr const char* kButtonHelp =
    "<name>Multiparameter button</name> displays settings of the multiparameter. Click on it using your right mouse "
    "button or use the <reference><img icon=pencil> button</reference> to display additional menu with learning "
    "capabilities - <reference>Learn</reference> activates the learning mode, <reference>Clear & learn</reference> "
    "also deletes all associated parameters and then activates the learning mode. After that every parameter you "
    "touch will be associated to the modulator including the range you moved. Learning mode is then stopped by "
    "clicking the modulator button.";
constexpr const char* kMenuHelp =
    "<name><img icon=Pencil> button</name> shows <reference>smart learn</reference> menu. You can also use right "
    "mouse button. In smart learn mode the multiparameter does not work and rather records your actions. You can use "
    "every automatable parameter and use it normally. When you change a parameter, the plugin associates it with the "
    "multiparameter and also records the interval of values you set.<p><example>For example, to record a frequency "
    "slider and make a multiparameter control it from 1Hz to 10Hz, just enable the smart learn mode, click the slider "
    "the move it from 1Hz to 10Hz. Then disable the learning mode by clicking on the button.</example><p>The "
    "multiparameter menu also contains items for reordering - this can be useful for creating active-presets. Note "
    "that this feature can cause problems when the multiparameter controls other multiparameters, these associations "
    "won't be preserved.";

bool ShowsSwitch(const YMultiParameter& multiParameter) {
    return multiParameter.mode == YMultiParameterMode::Switch || multiParameter.mode == YMultiParameterMode::Trigger;
}

} // namespace

YMultiParameterPanel::YMultiParameterPanel(YControl* parent, const YString& id,
                                           YAudioEffectPluginToAudioPluginAdapter& plugin)
    : YContainer(parent, id), plugin_(plugin) {
    YLayout& row = AddLayout<YLayoutHorizontal>();
    for (int index = 0; index < kCount; ++index) {
        // The array never grows, so the item's address and the index captured below hold for the
        // panel's lifetime.
        Item& item = items_[size_t(index)];
        YMultiParameter& multiParameter = Get(index);
        item.button = &row.Create<YButton>(Format("multiparam{0}", index));
        // Measured by its content alone, so that a new window and a rebuilt one have the same size.
        item.button->adaptSize = false;
        item.button->SetHelp(TranslateString(kButtonHelp));
        item.button->clickEvent.Add(this, [this, index](auto&) { OnButtonClick(index); });
        item.button->rightClickEvent.Add(this,
                                         [this, index](auto&) { ShowLearnMenu(index, *items_[size_t(index)].button); });

        auto& menu = item.button->AddLayout<YLayoutRight>().Create<YButton>("Menu", YContent(YStdIcon::Pencil));
        menu.SetButtonLook(false);
        menu.SetHelp(TranslateString(kMenuHelp));
        menu.clickEvent.Add(this, [this, index, &menu](auto&) { ShowLearnMenu(index, menu); });
        menu.rightClickEvent.Add(this, [this, index, &menu](auto&) { ShowLearnMenu(index, menu); });

        auto& editors = item.button->AddLayout<YLayoutBottom>().Create<YContainer>("Editors");
        item.editors = &editors.AddLayout<YLayoutSwitch>();
        item.tracker =
            &item.editors->Create<YTracker>("value", std::make_unique<YParameterValue>(multiParameter.value));
        // The hooks keep a reference to the multiparameter, which must therefore outlive the
        // tracker. Text that ParseValue can't read gives no position, and the value stays as it
        // was.
        item.tracker->GetValue()->SetTextHook(
            {.format =
                 [&multiParameter](const YValue& shown) { return multiParameter.FormatValue(shown.GetPosition()); },
             .parse =
                 [&multiParameter](YValue& edited, const YString& text) {
                     if (const auto position = multiParameter.ParseValue(text))
                         edited.SetPosition(*position);
                 }});
        BindRecordGestures(*item.tracker, plugin_);
        item.tracker->changeEvent.Add(this, [this, index] { OnTrackerChange(index); });

        YContent dimmed(YStdIcon::Enable);
        dimmed.Edit().imageOpacity = 127;
        item.switchButton = &item.editors->Create<YButton>("switch", dimmed);
        item.switchButton->switchable = true;
        // The button reads its state straight from this array element, which UpdateItem fills.
        // That is why the button is invalidated there and not told a new state.
        item.switchButton->SetSwitchedReference(&switched_[index]);
        item.switchButton->SetSecondaryContent(YContent(YStdIcon::Enable));
        item.switchButton->clickEvent.Add(this, [this, index](auto&) { OnSwitch(index); });
    }
    // Fills in the captions and the shown values before the timer starts, so that the first tick
    // has a real state to compare with.
    UpdateCaptions();
    StartTimer(kPanelRefreshMilliseconds);
}

// The menu and the windows hold callbacks into this panel, so they go first, while the items and
// controls that those callbacks use still exist.
YMultiParameterPanel::~YMultiParameterPanel() {
    menu_.reset();
    CloseEditors();
}

YMultiParameter& YMultiParameterPanel::Get(int index) const {
    return (*plugin_.GetMultiParameters())[index];
}

// A window that has closed but still waits for the timer to free it counts as none, so callers
// never refresh a closed window.
YMultiParameterEditor* YMultiParameterPanel::GetEditor(int index) const {
    const Item& item = items_[size_t(index)];
    return item.editorClosed ? nullptr : item.editor.get();
}

void YMultiParameterPanel::CloseEditors() {
    for (Item& item : items_) {
        item.editor.reset();
        item.editorClosed = false;
    }
}

// While the multiparameter is learning, a click only ends the learning and opens nothing. The lock
// covers just that check, since UpdateCaptions takes it again for each item.
void YMultiParameterPanel::OnButtonClick(int index) {
    YMultiParameter& multiParameter = Get(index);
    bool stopped = false;
    {
        const YMutexLocker locker(plugin_.StateLock());
        if (multiParameter.links.IsLearning()) {
            multiParameter.links.StopLearning();
            stopped = true;
        }
    }
    if (stopped)
        return UpdateCaptions();
    Item& item = items_[size_t(index)];
    // The old window is destroyed before the new one is built, so one multiparameter never has
    // two. Clearing the flag keeps the timer from freeing the new window for the old one's
    // closing.
    item.editor.reset();
    item.editorClosed = false;
    item.editor = std::make_unique<YMultiParameterEditor>(&GetRoot(), plugin_, index, [this] { UpdateCaptions(); });
    // Freeing the window here would destroy it inside its own event, so this only leaves a mark
    // for OnTimer.
    item.editor->closeEvent.Add(this, [this, index] { items_[size_t(index)].editorClosed = true; });
    item.editor->ShowNonModal(&GetRoot());
}

void YMultiParameterPanel::ShowLearnMenu(int index, YControl& anchor) {
    // Without a menu there is nothing to choose, and only the captions need to follow what the
    // call may have changed.
    menu_ = CreateLearnMenu(anchor, "MultiParameterMenu", plugin_, Get(index).links);
    if (!menu_)
        return UpdateCaptions();
    menu_->AddItem(YMenuItem::WithDescription(
        TranslateString("Attach MIDI controller"),
        TranslateString("Opens MIDI settings, selects a free parameter and activates MIDI learn."), YStdIcon::Process,
        kAttachController));
    menu_->AddSeparator();
    // Each target's command is kReorder plus its index, so "Multiparameter 3" gives 22. The
    // multiparameter's own place is listed but disabled.
    for (int target = 0; target < kCount; ++target)
        menu_
            ->AddItem(Format(TranslateString("Reorder -> Multiparameter {0}"), target + 1), YStdIcon::Process,
                      kReorder + target)
            .enabled = target != index;
    // Runs on a dismissal too, hence the test for a chosen item. The menu stays in menu_ until the
    // next one replaces it or the panel goes.
    menu_->closeEvent.Add(this, [this, index] {
        if (menu_ && menu_->GetChosenItem())
            OnMenuCommand(index, menu_->GetResultValue());
    });
    menu_->ShowNonModal(&anchor);
}

void YMultiParameterPanel::OnMenuCommand(int index, int command) {
    YMultiParameter& multiParameter = Get(index);
    switch (command) {
    case kLearn:
    case kClearAndLearn: {
        // The window closes before its links are recorded anew. This happens before the lock is
        // taken, so no window is torn down while it is held.
        items_[size_t(index)].editor.reset();
        const YMutexLocker locker(plugin_.StateLock());
        multiParameter.links.StartLearning(command == kClearAndLearn);
        break;
    }
    case kAttachController:
        // Attaching needs the editor window to show the controller's settings. Under any other
        // root the command does nothing.
        if (auto* editor = dynamic_cast<YEditorWindow*>(&GetRoot())) {
            // A failure to attach is shown as a message and goes no further, so the event handler
            // that led here never sees the exception.
            try {
                const int entry = plugin_.GetControllers()->AttachMIDIController(
                    Format(TranslateString("Multiparameter {0}"), index + 1));
                editor->OpenControllerEditor(entry, true);
            } catch (const YException& failure) {
                ShowErrorMessage(failure.GetText(), editor);
            }
        }
        break;
    default:
        if (command >= kReorder && command < kReorder + kCount) {
            // Open windows know their multiparameter by index and would show another one after the
            // move. Command 22 for index 0 calls Reorder(0, 2).
            CloseEditors();
            plugin_.GetMultiParameters()->Reorder(index, command - kReorder);
        }
        break;
    }
    UpdateCaptions();
}

void YMultiParameterPanel::OnTrackerChange(int index) {
    YMultiParameter& multiParameter = Get(index);
    // Passes the new value on to the linked parameters first, so that the item and the window are
    // redrawn from the result. UpdateItem also records the value, which keeps the next tick from
    // treating it as a change from outside.
    multiParameter.Apply(true);
    UpdateItem(index);
    if (YMultiParameterEditor* editor = GetEditor(index))
        editor->Refresh();
}

void YMultiParameterPanel::OnSwitch(int index) {
    YMultiParameter& multiParameter = Get(index);
    {
        // The gesture spans just this block, so the toggle is one edit that has ended before the
        // captions are updated. A value without a parameter gives the index -1.
        const YParameterGesture gesture(
            plugin_, multiParameter.value.parameter ? multiParameter.value.parameter->GetFirstIndex() : -1);
        multiParameter.ToggleSwitch();
    }
    UpdateCaptions();
}

void YMultiParameterPanel::UpdateItem(int index) {
    Item& item = items_[size_t(index)];
    YMultiParameter& multiParameter = Get(index);
    YString caption;
    bool learning, switchShown;
    {
        // Takes everything that must agree in one locked step, then lets go before the controls
        // are changed.
        const YMutexLocker locker(plugin_.StateLock());
        caption = multiParameter.GetCaption();
        learning = multiParameter.links.IsLearning();
        switchShown = ShowsSwitch(multiParameter);
        switched_[index] = multiParameter.IsSwitchedOn();
    }
    item.button->SetContent(caption);
    item.button->SetButtonLook(true);
    item.editors->ShowPage(switchShown ? static_cast<YControl*>(item.switchButton) : item.tracker, false);
    item.tracker->Invalidate();
    item.switchButton->Invalidate();
    // This record is what OnTimer compares with. If a shown state were left out, its change would
    // go unnoticed or the item would be redrawn on each tick.
    item.shownValue = multiParameter.value.Setting();
    item.shownLearning = learning;
    item.shownSwitched = switched_[index];
    if (YMultiParameterEditor* editor = GetEditor(index))
        editor->UpdateView();
}

void YMultiParameterPanel::UpdateCaptions() {
    for (int index = 0; index < kCount; ++index)
        UpdateItem(index);
    // A new caption can change a button's size, so the row is laid out again, but only once for
    // all items and only when the panel is live.
    if (IsLive())
        UpdateLayout();
}

void YMultiParameterPanel::OnTimer() {
    for (int index = 0; index < kCount; ++index) {
        Item& item = items_[size_t(index)];
        // Frees a window that closed since the last tick, now that its close event is over, and
        // clears the flag in the same step.
        if (std::exchange(item.editorClosed, false))
            item.editor.reset();
        // The host, MIDI, a moving switch or a loaded state may have changed it.
        YMultiParameter& multiParameter = Get(index);
        bool switchedOn;
        {
            const YMutexLocker locker(plugin_.StateLock());
            switchedOn = multiParameter.IsSwitchedOn();
        }
        // Only an item that differs is redrawn, so an idle panel costs little. A new name alone
        // isn't noticed here; it arrives through the callback given to the window.
        if (multiParameter.value.Setting() != item.shownValue ||
            multiParameter.links.IsLearning() != item.shownLearning || switchedOn != item.shownSwitched) {
            UpdateItem(index);
            if (YMultiParameterEditor* editor = GetEditor(index))
                editor->Refresh();
        }
    }
}
