/*
 * Puts preset buttons into a control's caption bar and carries out what they ask of the preset
 * manager. `AddButton` makes each button and wires its click, and the two creating functions
 * choose the buttons and then update the caption bar. A click reaches the button's handler with
 * the manager and the control that sent the event, and goes from there to the manager itself, to
 * the preset window or to the menu.
 */
#include "editors/presets/YPresetBar.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "editors/presets/YPresetWindow.h"
#include "editors/presets/YPresetsMenu.h"
#include "gui/controls/YControl.h"

namespace {

using Handler = std::function<void(YPresetManager& manager, YControl& control)>;

/// The control that holds the caption button is the sender of its event.
YCaptionButton& AddButton(YControl& parent, YPresetManager& manager, const YString& name, YContent content,
                          const char* help, Handler handler) {
    auto& button = parent.AddOwnedObject(std::make_unique<YCaptionButton>(name, std::move(content)));
    button.help = TranslateString(help);
    // The handler moves into the button's event, so it lives as long as the subscription, while
    // the manager is held by reference only.
    button.itemEvent.Add(&button,
                         [&manager, handler = std::move(handler)](const YOnItemParams<YCaptionButton*>& params) {
                             // Without a `YControl` as sender there is nothing to open a window
                             // over, so the click is dropped.
                             if (auto* control = dynamic_cast<YControl*>(params.sender))
                                 GuardEntry("YPresetBar::OnClick", [&] { handler(manager, *control); });
                         });
    return button;
}

} // namespace

void OnPresetsButtonClick(YPresetManager& manager, YControl& control, const YPresetRowContent& rows) {
    if (YControl::QueryMouseButtons() & YButtons::Ctrl)
        manager.LoadRandomPreset();
    else
        OpenPresetWindow(manager, control, rows);
}

void OnPresetsButtonMenu(YPresetManager& manager, YControl& control, const YPresetRowContent& rows) {
    // A true answer means that the user asked for the editor in the menu; closing the menu
    // otherwise opens nothing.
    if (ShowPresetsMenu(manager, control, TranslateString("Shows a preset editor providing additional features."),
                        TranslateString("Closes this menu."), rows))
        OpenPresetWindow(manager, control, rows);
}

YCaptionButton& CreatePresetBar(YControl& parent, YPresetManager& manager, YPresetBarOptions options) {
    const YContent face = options.full ? YContent(TranslateString("Presets"), YStdIcon::Process) : YStdIcon::Process;
    // Chosen once, when the bar is made. The lambda below takes a copy of `rows`, as `options`
    // ends with this call.
    const auto open = options.menuMode ? OnPresetsButtonMenu : OnPresetsButtonClick;
    YCaptionButton& presets = AddButton(
        parent, manager, "presetbutton", face,
        "<name>Presets button</name> displays a window where you can load and manage available presets. Hold "
        "<control>Ctrl</control> to load a random preset instead.",
        [open, rows = options.rows](YPresetManager& owner, YControl& control) { open(owner, control, rows); });
    YCaptionButton* last = &presets;
    if (options.full) {
        AddButton(parent, manager, "presetprevious", YStdIcon::Left,
                  "<name><img icon=left> button</name> loads previous preset.",
                  [](YPresetManager& owner, YControl&) { owner.LoadRelativePreset(-1); });
        last = &AddButton(parent, manager, "presetnext", YStdIcon::Right,
                          "<name><img icon=right> button</name> loads next preset.",
                          [](YPresetManager& owner, YControl&) { owner.LoadRelativePreset(+1); });
    }
    // With `full` this is "presetnext", otherwise the presets button itself.
    last->separated = true;
    parent.UpdateCaptionBar();
    return presets;
}

YCaptionButton& CreateRandomButton(YControl& parent, YPresetManager& manager) {
    YCaptionButton& button = AddButton(parent, manager, "Random", TranslateString("Random"),
                                       "<name>Random button</name> generates random settings using existing presets.",
                                       [](YPresetManager& owner, YControl&) { owner.RandomizeWithPresets(); });
    button.separated = true;
    parent.UpdateCaptionBar();
    return button;
}
