/*
 * Fills the caption and the bottom bar of an editor window with the controls that the product's
 * features ask for, and ties them to the plugin. Several controls in the bar work on fields of the
 * frame: their handlers pass the field on to the plugin, and Refresh copies the plugin's state
 * back into the fields and repaints. Selecting a slot, measuring the gain and morphing therefore
 * end with Refresh. Build creates the controls before its own Refresh, and Clear has to run before
 * the controls go, as it drops pointers to them and closes the menus.
 */
#include "editors/frame/YEditorFrame.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "editors/frame/YABCDEditor.h"
#include "editors/frame/YMainMenu.h"
#include "editors/frame/YMakerServices.h"
#include "editors/frame/YSettingsWindow.h"
#include "editors/frame/YStyleEditing.h"
#include "editors/presets/YPresetBar.h"
#include "editors/presets/YPresetGainBatch.h"
#include "editors/shell/YEditorWindow.h"
#include "editors/shell/YProgressWindowSink.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/graphics/YFont.h"
#include "gui/styles/YAreaResampling.h"
#include "gui/styles/YGlobalPicture.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/windowing/YClipboard.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "values/YValueList.h"
#include "values/YValueNumber.h"

namespace {

constexpr char kPanicHelp[] =
    "<name>! button</name> resets the plugin state. You can use it to force to plugin to rereport latency to the host "
    "and to avoid any audio problems.<p>For example, some plugins having a look-ahead feature report the size of the "
    "look-ahead delay as latency, but this is unconvenient to be done everytime the look-ahead changes as it usually "
    "causes the playback to stop. So after you tweak the latency to a correct value, just click this button to make "
    "the track in time with other minimizing phasing artifacts caused by the look-ahead delay mixing with undelayed "
    "audio signal in your host.<p>Another example, if some malfunctioning plugin generates extremely high values for "
    "the input of this plugin, a potential filter in it may start generating very high values as well and as a result "
    "the playback will stop. You can just click this button to reset the plugin and the playback will start again.";
constexpr char kSetAGCHelp[] =
    "<name>Set button</name> uses AGC (automatic gain compensation) processor to calculate ideal output gain to make "
    "the output audio loudness equal to the input level. If AGC is turned on, you can turn it off afterwards. If AGC "
    "is "
    "turned off, clicking this button will temporarily enable it. To ensure correct results, you should feed the "
    "plugin some \"universal\" signal, white noise in most cases. Note however that the resulting output gain will "
    "probably not fix all cases, and in many cases (e.g. tremolo) this is even not desired.";
constexpr char kABHelp[] =
    "<name>A/B button</name> switches between this and previous preset. You can do the same thing by clicking on "
    "particular preset, but this makes it easier letting you close your eyes and listen, hence avoiding prejudice.";
constexpr char kCopyHelp[] = "<name><img icon=clipboardcopy> button</name> copies current settings to clipboard. Other "
                             "presets and upsampling settings are not copied.";
constexpr char kPasteHelp[] =
    "<name><img icon=clipboardpaste> button</name> pastes settings from clipboard into current preset.";
// The placeholder takes the letter of the slot that was active when the morphing began.
constexpr char kMorphNotice[] =
    "Preset {0} is currently selected, which means that the changes you have made using ABCD morphing will replace it. "
    "ABCD morphing uses presets A,B,C and D, so next time you use it you would be morphing different presets, because "
    "you are going to change one of them.<p><p><b>Would you like to select preset E, so that the ABCD settings will be "
    "preseved?";

constexpr const char* kSlotNames[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
// Slots 0 to 3, A to D, are the corners of the morph. Slot 4, E, is the first that the morph does
// not read, and so the one offered for its result.
constexpr int kMorphedSlots = 4;
constexpr int kFirstUnmorphedSlot = 4;
/// In unscaled units: the logo stands as high as the bar's buttons.
constexpr int kLogoSize = 22;

} // namespace

// Adds nothing to the window yet; the controls come with Build.
YEditorFrame::YEditorFrame(YEditorWindow& window) : window_(window) {}

YEditorFrame::~YEditorFrame() = default;

YTavolinAudioEffectPlugin& YEditorFrame::GetPlugin() const {
    return window_.GetPlugin();
}

void YEditorFrame::Build() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    window_.SetUserContent(
        YContent::FromMarkup(u"<p singleline=1>"_y + plugin.productName + u" <normal>("_y + kProductVersion + u")"_y));
    window_.SetHelp(LoadDocumentation(plugin.productName));
    if (plugin.GetProduct().shell.presetExchange)
        NoteExchangeSwitch();
    BuildCaptionButtons();
    BuildBottomBar();
    // The bar's controls were given the addresses of fields, not values. This fills the fields
    // from the plugin once everything that shows them exists.
    Refresh();
}

void YEditorFrame::NoteExchangeSwitch() {
    // The first editor writes the switch down as off, so that the user finds it in the file.
    if (kOnlinePresetExchangeSwitch.Find())
        return;
    try {
        // The key is looked for again in the document that is about to be saved, so that a value
        // already standing there is not overwritten with 0.
        SaveConfigurationDocument([](YXMLItem& configuration) {
            if (!configuration.FindAttribute(kOnlinePresetExchangeSwitch.key))
                configuration.SetAttribute(kOnlinePresetExchangeSwitch.key, YString::FromInteger(0));
        });
    } catch (const YException&) {
        // A configuration that cannot be written stays as it is; the exchange is off without the key too.
    }
}

void YEditorFrame::Clear() {
    // The pointers are cleared before the menus close. Closing the channel mode menu may run its
    // handler, which ends in UpdateChannelModeCaption, and that returns at once when there is no
    // button.
    channelModeButton_ = bypassButton_ = nullptr;
    // A menu would report to controls that are going.
    if (channelModeMenu_)
        channelModeMenu_->CloseChain();
    if (mainMenu_)
        mainMenu_->Close();
}

// The window takes ownership of the button. The reference is for the caller to attach events and
// must not be used once the window has dropped the button.
YCaptionButton& YEditorFrame::AddCaptionButton(const YString& id, const YString& text, const YString& help) {
    YCaptionButton& button = window_.AddOwnedObject(std::make_unique<YCaptionButton>(id, YContent(text)));
    button.help = help;
    return button;
}

// The handlers hold the plugin by reference, so it has to outlive the buttons made here.
void YEditorFrame::BuildCaptionButtons() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    const YShellFeatures& shell = plugin.GetProduct().shell;

    if (shell.presetsBar)
        CreatePresetBar(window_, plugin.GetPresetManager()).help = LoadDocumentation("FPresets");
    if (shell.bypassButton) {
        YCaptionButton& bypass = AddCaptionButton("Bypass", TranslateString("Bypass"), {});
        bypass.switchable = true;
        // The initial state is set before the handler is attached, so it cannot come back to the
        // plugin as a change made by the user.
        bypass.SetSwitched(plugin.options.bypass);
        bypass.itemEvent.Add(this, [this, &plugin](const YOnItemParams<YCaptionButton*>& params) {
            plugin.SetBypassFromEditor(params.item->IsSwitched());
        });
        bypassButton_ = &bypass;
    }
    AddCaptionButton("Panic", "!", TranslateString(kPanicHelp)).itemEvent.Add(this, [&plugin] { plugin.Panic(); });

    if (shell.channelModes) {
        // The text is a placeholder. UpdateChannelModeCaption, at the end of this method, replaces
        // it with the short name of the current mode.
        YCaptionButton& mode = AddCaptionButton("ChannelMode", "AAA", LoadDocumentation("FChannelMode"));
        // As wide as the widest mode's name, so that the caption does not move when the mode changes.
        int widest = 0;
        for (const YChannelModeInfo& info : GetChannelModes())
            widest =
                std::max(widest, window_.GetStyle().GetFont(YStdFont::Normal).GetTextWidth(YString(info.shortName)));
        // The text was measured in pixels, while the minimum size is in unscaled units, so the
        // scale is divided out. Where ScaleX(100) gives 150, a text of 60 pixels becomes 60 * 100
        // / 150 = 40 units. The lower bound of 1 guards the division.
        mode.minimumClientSize.width = widest * 100 / std::max(1, window_.ScaleX(100));
        mode.itemEvent.Add(this, [this] { ShowChannelModeMenu(); });
        channelModeButton_ = &mode;
    }
    AddCaptionButton("settings", TranslateString("Settings"), LoadDocumentation("FPluginSettings"))
        .itemEvent.Add(this, [this] { ShowMainMenu(); });

    // Built by hand and not through AddCaptionButton, because it is inserted in front of the
    // window's other owned objects instead of after them.
    if (shell.randomButton) {
        auto random = std::make_unique<YCaptionButton>("random", YContent(TranslateString("Random")));
        random->help = LoadDocumentation("FPluginRandom");
        random->itemEvent.Add(this, [&plugin] {
            // The modifiers are read at the moment of the click and tested in a fixed order. Shift
            // wins over the others and undoes, Ctrl wins over Alt, and with none of the three held
            // the smart kind runs. Ctrl with Alt is thus a slight change, not a full one.
            const uint8_t keys = YControl::QueryMouseButtons();
            if (keys & YButtons::Shift)
                plugin.UndoRandomize();
            else
                plugin.Randomize(keys & YButtons::Ctrl  ? YTavolinAudioEffectPlugin::Randomizing::Slight
                                 : keys & YButtons::Alt ? YTavolinAudioEffectPlugin::Randomizing::Full
                                                        : YTavolinAudioEffectPlugin::Randomizing::Smart);
        });
        window_.InsertOwnedObject(0, std::move(random));
    }
    // Needed even on the first build, since the button still carries its placeholder text.
    UpdateChannelModeCaption();
}

// The button goes into the layout that was added to the bar last, so the bar must have one before
// the first call. Content and click handler are left to the caller.
YButton& YEditorFrame::AddBarButton(YContainer& bar, const YString& id, const YString& help) {
    auto& button = bar.GetLastLayout()->Create<YButton>(id);
    button.SetHelp(help);
    button.layoutRatio.x = 0;
    return button;
}

void YEditorFrame::BuildBottomBar() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    const YShellFeatures& shell = plugin.GetProduct().shell;

    // A product without any of the bar's items keeps the logo alone there.
    const bool hasItems =
        shell.upsampling || shell.automaticGain || shell.differenceButton || shell.slots || shell.morphButton;
    YLayout& barLayout = window_.AddLayout<YLayoutBottom>();
    auto& bar = barLayout.Create<YContainer>(hasItems ? "container" : "LogoBar");
    window_.MoveLayoutToFront(barLayout);
    // AddBarButton finds this row as the bar's last layout. Adding another layout to the bar
    // further down would send the later buttons there.
    YLayout& row = bar.AddLayout<YLayoutTop>();

    if (shell.upsampling) {
        // The value edits upsampling_ itself, between 1 and the plugin's largest factor, so the
        // change handler finds the new choice in the field. The format shows a factor of 4 as 4x.
        auto value = std::make_unique<YValueNumber<int>>(&upsampling_, 1, YAudioPlugin::kMaxUpsamplingFactor);
        value->SetFormat(u"{0}x"_y);
        auto& switcher = bar.Create<YSwitcher>("upsampling", std::move(value));
        bar.AddLabeledControl(TranslateString("Upsampling"), switcher).layoutRatio.x = 0;
        switcher.minimumClientSize.width = 60;
        switcher.layoutRatio.x = 0;
        switcher.SetHelp(LoadDocumentation("FUpsampling"));
        switcher.changeEvent.Add(this, [this] { OnUpsamplingChange(); });
        upsamplingSwitcher_ = &switcher;
    }
    if (shell.automaticGain) {
        YButton& gain = AddBarButton(bar, "AGC", LoadDocumentation("FAGC"));
        gain.SetContent(YString("AGC"));
        gain.switchable = true;
        // The button reads and flips the field directly. That is why OnAutomaticGainSwitch takes
        // no argument, and why Refresh needs no more than an assignment and a repaint.
        gain.SetSwitchedReference(&automaticGain_);
        gain.clickEvent.Add(this, [this] { OnAutomaticGainSwitch(); });
        automaticGainButton_ = &gain;
        // Measuring needs an output gain to put the result into. A ratio of 0, which is what no audio measures, asks
        // without changing it or telling the host.
        if (plugin.ApplyMeasuredGain(0)) {
            YButton& set = AddBarButton(bar, "SetAGC", TranslateString(kSetAGCHelp));
            set.SetContent(TranslateString("Set"));
            set.clickEvent.Add(this, [this] { SetAutomaticGain(); });
        }
    }
    if (shell.differenceButton) {
        YButton& difference = AddBarButton(bar, "Diff", LoadDocumentation("FAuditionDifference"));
        difference.SetContent(YString("Diff"));
        difference.switchable = true;
        difference.SetSwitchedReference(&difference_);
        // Only the option is written. Unlike the gain switch and the channel mode, this does not
        // initialise the processing again.
        difference.clickEvent.Add(this, [this, &plugin] { plugin.options.differenceOutput = difference_; });
        differenceButton_ = &difference;
    }
    if (shell.slots) {
        // The entries are added in slot order, so the index of an entry is the number of its slot,
        // and selectedSlot_ can go to SelectSlot as it is.
        auto& slots = row.Create<YSelector>("presets");
        for (const char* name : kSlotNames)
            slots.AddEntry(YString(name));
        slots.BindSelected(&selectedSlot_);
        slots.SetFont(YStdFont::Bold);
        slots.SetHelp(LoadDocumentation("FAHPresets"));
        slots.changeEvent.Add(this, [this] { SelectSlot(selectedSlot_); });
        slotSelector_ = &slots;
        AddBarButton(bar, "AH", TranslateString(kABHelp)).SetContent(YString("A/B"));
        // The button is looked up by the id it was given just above, so the two have to change
        // together.
        bar.Find<YButton>("AH")->clickEvent.Add(this, [this] { SwitchToPreviousSlot(); });
    }
    if (shell.morphButton) {
        YButton& morph = AddBarButton(bar, "Morph", LoadDocumentation("FAHMorphing"));
        morph.SetContent(YStdIcon::Arrow);
        morph.clickEvent.Add(this, [this] { Morph(); });
    }
    // The same feature is tested a second time because the order of creation is the order in the
    // row: the morph button belongs between A/B and the copy and paste buttons.
    if (shell.slots) {
        YButton& copy = AddBarButton(bar, "copy", TranslateString(kCopyHelp));
        copy.SetContent(YStdIcon::ClipboardCopy);
        copy.clickEvent.Add(this, [this] { CopySettings(); });
        YButton& paste = AddBarButton(bar, "paste", TranslateString(kPasteHelp));
        paste.SetContent(YStdIcon::ClipboardPaste);
        paste.clickEvent.Add(this, [this] { PasteSettings(); });
    }

    // The keyboard stays with the effect's controls, so that a key meant for a knob never changes the upsampling.
    for (const auto& control : bar.GetChildren())
        control->tabStop = false;

    // The maker's mark closes the bar on the right.
    auto& room = row.Create<YControl>("LogoRoom");
    // An empty control that takes up the width between the last button and the logo, whose own
    // ratio is 0. It is created after the loop over the bar's children, so it has to be taken out
    // of the tab order separately.
    room.SetControlType(YControlType::Empty);
    room.tabStop = false;
    try {
        // The picture is resampled to the pixels it will cover, with one scaled side for both
        // directions so that it stays square. At a scale of 150 % the 22 units become 33 pixels.
        const int side = window_.ScaleY(kLogoSize);
        YBitmap logo = ResampleByArea(LoadGlobalPicture("logo", window_.GetStyle()), {side, side});
        auto& mark = row.Create<YStatic>("logo", YContent::FromImage(std::make_shared<const YBitmap>(std::move(logo))));
        mark.layoutRatio = {0, 0};
        // An empty address is a normal case: the help then says that no site is configured instead
        // of showing a sentence with a gap.
        const YString home = YMakerServices::GetProductPage(plugin.productName);
        mark.SetHelp(Format(TranslateString("<name>{0}</name> makes this plugin. {1}"), kMakerName,
                            home.IsEmpty() ? TranslateString("No web site of the maker is configured.")
                                           : FormatTranslated("Its web site is {0}.", home)));
    } catch (const YException&) {
        // A library without its pictures still has a working editor.
    }
}

// Goes one way, from the plugin to the controls. Plain assignments to the fields raise no change
// events, so nothing is sent back. The fields are set even where the product lacks the control,
// and each is written before the repaint that reads it.
void YEditorFrame::Refresh() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    upsampling_ = plugin.GetUpsamplingFactor();
    if (YSwitcher* switcher = upsamplingSwitcher_)
        switcher->Invalidate();
    automaticGain_ = plugin.options.automaticGain;
    if (YButton* button = automaticGainButton_)
        button->Invalidate();
    difference_ = plugin.options.differenceOutput;
    if (YButton* button = differenceButton_)
        button->Invalidate();
    selectedSlot_ = plugin.GetActiveSlot();
    if (YSelector* selector = slotSelector_)
        selector->Invalidate();
    FollowBypass();
    UpdateChannelModeCaption();
}

// The bypass button keeps its own state and is not bound to a field, so it has to be compared and
// set. The comparison also spares the caption bar a repaint when nothing has changed.
void YEditorFrame::FollowBypass() {
    if (bypassButton_ && bypassButton_->IsSwitched() != GetPlugin().options.bypass) {
        bypassButton_->SetSwitched(GetPlugin().options.bypass);
        window_.UpdateCaptionBar();
    }
}

void YEditorFrame::UpdateChannelModeCaption() {
    if (!channelModeButton_)
        return;
    // The mode serves as an index into the table of modes, so the table has to list them in the
    // order of the enumeration's values.
    const YString caption(GetChannelModes()[size_t(GetPlugin().options.channelMode.load())].shortName);
    if (channelModeButton_->content->GetText() == caption)
        return;
    // Reached only when the text really differs, so the frequent calls from Refresh do not cause a
    // new layout each time.
    channelModeButton_->content = YContent(caption);
    window_.UpdateCaptionBar();
    window_.UpdateLayout();
}

void YEditorFrame::ShowChannelModeMenu() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    auto menu = std::make_unique<YMenu>(nullptr, "ChannelModeMenu");
    const auto modes = GetChannelModes();
    // An item's value is the index of its mode, which the close handler casts back to
    // YChannelMode. The surround mode has to stay last in the table, because it is disabled by its
    // position and not by its value.
    for (size_t mode = 0; mode < modes.size(); ++mode)
        menu->AddItem(YMenuItem::WithDescription(TranslateString(modes[mode].title),
                                                 TranslateString(modes[mode].description), std::nullopt, int(mode)));
    // Without surround a bus has two channels, and the mode would process the first two alone.
    if (!(plugin.GetFeatures().surround && IsSurroundEnabled()))
        menu->GetItem(menu->GetItemCount() - 1).enabled = false;
    // The handler reads the result through the member, not through the local pointer, which has
    // been moved from by the time the menu closes.
    menu->closeEvent.Add(this, [this, &plugin] {
        if (!channelModeMenu_)
            return;
        const int chosen = channelModeMenu_->GetResultValue();
        // A result outside the table changes nothing. This also keeps the cast below, and the
        // table lookup for the caption, within range.
        if (chosen < 0 || chosen >= int(GetChannelModes().size()))
            return;
        // The option is stored before InitProcessing, so that the processing is set up with the
        // new mode and not with the old one.
        plugin.options.channelMode = YChannelMode(chosen);
        plugin.InitProcessing();
        UpdateChannelModeCaption();
    });
    // The menu is shown without waiting for an answer, so it must live on after this method
    // returns. Storing it in the member does that, and destroys the menu of an earlier call.
    channelModeMenu_ = std::move(menu);
    channelModeMenu_->ShowNonModal(&window_);
}

// Created on first use and kept for later calls, unlike the channel mode menu and the settings
// window, which are made anew each time.
void YEditorFrame::ShowMainMenu() {
    if (!mainMenu_)
        mainMenu_ = std::make_unique<YMainMenu>(*this);
    mainMenu_->Show();
}

void YEditorFrame::ShowSettingsWindow() {
    // Replaces, and so destroys, the window of an earlier call. Like the menu it is not modal and
    // has to be held by a member.
    settingsWindow_ = std::make_unique<YSettingsWindow>(*this);
    // The mode may have changed while the settings were open, and the caption would otherwise keep
    // the old name.
    settingsWindow_->closeEvent.Add(this, [this] { UpdateChannelModeCaption(); });
    settingsWindow_->ShowNonModal(&window_);
}

void YEditorFrame::OnUpsamplingChange() {
    GetPlugin().SetUpsamplingFactor(upsampling_);
    UpdateChannelModeCaption();
    window_.Invalidate();
}

void YEditorFrame::OnAutomaticGainSwitch() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    // Stored first, so that InitProcessing already finds the new state of the switch.
    plugin.options.automaticGain = automaticGain_;
    plugin.InitProcessing();
}

// The mask has to match in full for the batch over the presets. With Ctrl and Shift but no Alt,
// for example, just the current settings are measured.
void YEditorFrame::SetAutomaticGain() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    // With Ctrl, Alt and Shift held it evens out every preset instead.
    if ((YControl::QueryMouseButtons() & YButtons::AnyModifier) == YButtons::AnyModifier) {
        // The batch decides on the rounds and on the two callbacks, and the lambda merely hands
        // them to MeasureGain. It captures the plugin by reference, which is enough because the
        // Refresh below expects the batch to be over.
        ProcessPresetsWithGain(plugin.GetPresetManager(), window_,
                               [&plugin](YProgressSink& progress, int rounds, const std::function<void(int)>& before,
                                         const std::function<void(int)>& after) {
                                   return plugin.MeasureGain(progress, rounds, before, after);
                               });
    } else {
        // The progress window lives in this block alone and is gone before Refresh runs.
        YProgressWindowSink progress(window_);
        plugin.RunAutomaticGain(progress);
    }
    Refresh();
}

// The slot comes by value, which matters because Refresh overwrites selectedSlot_, the field the
// selector's handler passes in. The other controls are refreshed as well, since the new slot may
// change what they show.
void YEditorFrame::SelectSlot(int slot) {
    GetPlugin().SelectSlot(slot);
    Refresh();
}

void YEditorFrame::SwitchToPreviousSlot() {
    GetPlugin().SelectPreviousSlot();
    Refresh();
}

void YEditorFrame::CopySettings() {
    try {
        // The root element carries the name of the clipboard format. PasteSettings checks that
        // name to recognise settings copied here.
        YXMLItem settings(kClipboardFormat);
        auto context = YStoreContext::Storing(settings);
        GetPlugin().StoreSettings(context);
        YClipboard::CopyXML(kClipboardFormat, settings);
    } catch (const YException&) {
        // Nothing is on the clipboard then, and the user sees no paste do anything.
    }
}

void YEditorFrame::PasteSettings() {
    try {
        YXMLItem settings;
        YClipboard::PasteXML(kClipboardFormat, settings);
        // XML with any other root name is left alone, so the current preset stays as it is.
        if (settings.GetName() == YString(kClipboardFormat))
            GetPlugin().ApplySettings(settings);
    } catch (const YException&) {
        // Nothing of ours on the clipboard.
    }
}

void YEditorFrame::Morph() {
    YTavolinAudioEffectPlugin& plugin = GetPlugin();
    GuardEntry("OnPresetMorph", [&] {
        // Read before the dialog opens, so that the question afterwards concerns the slot the user
        // started from.
        const int slot = plugin.GetActiveSlot();
        // Has to come before the editor is constructed, since the constructor reads the slots'
        // settings from the plugin. Edits not yet kept would otherwise be missing from the active
        // slot's corner.
        plugin.KeepLiveSettings();
        YABCDEditor morphing(window_, plugin);
        // The moves of the handle have already changed the live settings, so any ending other than
        // Ok must put the backup back. On Ok there is nothing left to apply.
        if (morphing.ShowModal(&window_) != YModalValue::Ok) {
            plugin.ApplySettings(morphing.GetBackup());
        } else if (slot < kMorphedSlots) {
            // Asked only when the result would replace one of the corners. Starting from slot 2,
            // the notice names C; starting from slot 5, F, no corner is at risk and nothing is
            // asked.
            const YString letter(kSlotNames[slot]);
            if (AskQuestion(YContent::FromMarkup(FormatTranslated(kMorphNotice, letter)), &window_, true))
                plugin.AdoptSlot(kFirstUnmorphedSlot);
        }
        // Runs after Ok and after a cancelled dialog alike, because the settings, and perhaps the
        // active slot, may differ from what the bar shows.
        Refresh();
    });
}

void YEditorFrame::EditStyle() {
    EditStyleOf(window_);
}
