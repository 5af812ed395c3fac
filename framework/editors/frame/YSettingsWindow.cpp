/*
 * Fills a one-column window with up to three panels and writes each choice through as soon as a
 * box changes. Boxes for configuration values go through SaveSwitch, which undoes the tick when
 * saving throws. Boxes for the instance's own options write to the plug-in, and some then call
 * InitProcessing so that processing is set up with the new value. The channel modes and protection
 * levels are check boxes joined in a YCheckBoxGroup, whose selection the handlers read. What the
 * panels offer is decided once, in the constructor.
 */
#include "editors/frame/YSettingsWindow.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/frame/YEditorFrame.h"
#include "editors/frame/YSurroundSettingsWindow.h"
#include "editors/presets/YPresetExchangeRun.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "presets/YPresetExchange.h"

namespace {

struct ProtectionLevel {
    const char *title, *description;
};
// Matched by index with kProtectionBlockSizes: "High protection" is at 2 and stands for 32
// samples. The assertion below compares only the lengths, so a reordering has to be made in both
// tables.
constexpr ProtectionLevel kProtectionLevels[] = {
    {"Minimal protection", "Minimal quality, minimal CPU hit."},
    {"Normal protection", "Normal quality, average CPU hit, usually good enough."},
    {"High protection", "High quality, higher CPU hit."},
    {"Very high protection", "Very high quality, very high CPU hit, artifacts very rare."},
    {"Extreme protection", "Maximum quality, extreme CPU hit, artifacts caused only by digital audio limitations."},
};
static_assert(std::size(kProtectionLevels) == std::size(YSettingsWindow::kProtectionBlockSizes));

// The plug-in must be capable of surround and the product's descriptor must offer the switch. Both
// the switch and the Surround channel mode depend on this.
bool HasSurroundSwitch(const YTavolinAudioEffectPlugin& plugin) {
    return plugin.GetFeatures().surround && plugin.GetProduct().shell.surroundSwitch;
}

} // namespace

YSettingsWindow::YSettingsWindow(YEditorFrame& frame)
    : YWindow(nullptr, "Settings", TranslateString("Settings")), frame_(frame) {
    resizable = {false, false};
    // Must come before the panels, since AddPanel puts each one into the last layout of the
    // window.
    AddLayout<YLayoutGrid>(1);
    AddGeneralSettings();
    if (frame.GetPlugin().GetProduct().shell.channelModes)
        AddChannelModes();
    if (frame.GetPlugin().GetProduct().shell.automationProtection)
        AddProtection();
}

YSettingsWindow::~YSettingsWindow() = default;

YPanel& YSettingsWindow::AddPanel(const YString& id, const YString& caption) {
    auto& panel = GetLastLayout()->Create<YPanel>(id);
    panel.SetCaption(caption, YCaptionType::Normal);
    return panel;
}

// Each box gets a top layout of its own within the panel. That lets a caller set another control
// beside it through GetOwnerLayout, as the "Exchange now!" button does.
YCheckBox& YSettingsWindow::AddSwitch(YPanel& panel, const YString& id, const char* title, const char* description,
                                      bool on) {
    auto& box = panel.AddLayout<YLayoutTop>().Create<YCheckBoxWithInfo>(id, TranslateString(title),
                                                                        TranslateString(description), on);
    return box;
}

// Runs from the box's changeEvent, when the box already shows the new state, so that state is what
// gets saved. If save throws a YException, inverting the box brings back the old one: a tick that
// could not be stored is taken off again. Other exception types pass through.
void YSettingsWindow::SaveSwitch(YCheckBox& box, const std::function<void(bool)>& save) {
    try {
        save(box.IsChecked());
    } catch (const YException& failure) {
        box.SetChecked(!box.IsChecked());
        ShowErrorMessage(
            YContent(FormatTranslated("The setting could not be saved, and is as it was. {0}", failure.GetText())),
            this);
    }
}

void YSettingsWindow::AddGeneralSettings() {
    YTavolinAudioEffectPlugin& plugin = frame_.GetPlugin();
    const YShellFeatures& shell = plugin.GetProduct().shell;
    YPanel& panel = AddPanel("general", TranslateString("General settings"));

    if (shell.presetExchange) {
        // The box has no flag of its own to show: an automatic exchange address that is not empty
        // counts as on.
        YCheckBox& exchange = AddSwitch(panel, "enableonlinepresetexchange", "Enable online preset exchange",
                                        "This feature shares your presets and receives presets from other users.",
                                        !YPresetExchange::GetAutomaticAddress().IsEmpty());
        exchange.changeEvent.Add(
            this, [this, &exchange] { SaveSwitch(exchange, [](bool on) { SetOnlinePresetExchange(on); }); });
        auto& now = exchange.GetOwnerLayout()->Create<YButton>("onlinepresetexchangenow",
                                                               YString(TranslateString("Exchange now!")));
        now.layoutRatio.x = 0;
        now.clickEvent.Add(this, [this] { ExchangePresetsNow(frame_.GetPlugin().GetPresetManager(), *this); });
    }

    YCheckBox& confirmations =
        AddSwitch(panel, "showconfirmations", "Show confirmations for destructive actions",
                  "Should a confirmation window be shown when reseting settings etc.?", IsConfirmationEnabled());
    confirmations.changeEvent.Add(
        this, [this, &confirmations] { SaveSwitch(confirmations, [](bool on) { SetConfirmationEnabled(on); }); });

    if (shell.upsampling) {
        // A box cannot be bound to the plug-in's atomic option, so it works on this copy and the
        // handler carries the value over.
        highQuality_ = plugin.options.highQualityUpsampling;
        YCheckBox& box =
            AddSwitch(panel, "hqupsampling", "High-quality upsampling",
                      "Provides maximum quality when upsampling, but requires more CPU and induces latency.", false);
        box.SetCheckReference(&highQuality_);
        // The factor's next set-up takes it.
        box.changeEvent.Add(this, [this, &plugin] { plugin.options.highQualityUpsampling = highQuality_; });
    }
    if (plugin.GetFeatures().sincInterpolation) {
        sinc_ = plugin.BlockState().sincInterpolation;
        YCheckBox& box =
            AddSwitch(panel, "hqupsampling", "High-quality sinc interpolation",
                      "Provides maximum audio quality, but requires more CPU and induces a little latency.", false);
        box.SetCheckReference(&sinc_);
        box.changeEvent.Add(this, [this, &plugin] {
            // Without a real change the processing is not set up again.
            if (plugin.BlockState().sincInterpolation == sinc_)
                return;
            // The new value has to be in place before InitProcessing runs.
            plugin.BlockState().sincInterpolation = sinc_;
            plugin.InitProcessing();
        });
    }

    tabletMode_ = YControl::IsTabletMode();
    YCheckBox& tablet =
        AddSwitch(panel, "TabletMode", "Tablet mode",
                  "Enables better support for tablets at the expense of worse support for mouse.", false);
    tablet.SetCheckReference(&tabletMode_);
    // The box holds the flag of every window; a configuration that cannot take it puts both back.
    tablet.changeEvent.Add(this, [this, &tablet] {
        SaveSwitch(tablet, [](bool on) { kTabletModeSwitch.Set(on); });
        // Runs whether or not the saving worked. After a failure SaveSwitch has inverted the box,
        // and with it the bound tabletMode_, so the old mode is applied again.
        YControl::SetTabletMode(tabletMode_);
    });

    if (HasSurroundSwitch(plugin)) {
        YCheckBox& surround =
            AddSwitch(panel, "SurroundActivated", "Activate surround",
                      "You may disable surround for some older hosts, which do not support surround compliant plugins.",
                      IsSurroundEnabled());
        surround.changeEvent.Add(this, [this, &surround] {
            // SaveSwitch handles the exception itself and returns nothing, so the lambda notes
            // success: saved becomes true only if SetSurroundEnabled returns without throwing.
            // Otherwise the user would be told to restart the host for a setting that was not
            // stored.
            bool saved = false;
            SaveSwitch(surround, [&](bool on) { SetSurroundEnabled(on), saved = true; });
            if (saved)
                ShowInformationMessage(YContent(TranslateString("Please restart your host for the settings to take "
                                                                "effect. You may also need to make your host rescan "
                                                                "the plugins.")),
                                       nullptr);
        });
    }
}

void YSettingsWindow::AddChannelModes() {
    YTavolinAudioEffectPlugin& plugin = frame_.GetPlugin();
    YPanel& panel = AddPanel("Channel", TranslateString("Channel mode"));
    const auto modes = GetChannelModes();
    // Read once while the window is built. Changing the surround switch in the general panel does
    // not alter the row or the button made here.
    const bool surround = HasSurroundSwitch(plugin) && IsSurroundEnabled();
    // The position in the list is the value of YChannelMode, so the order of GetChannelModes must
    // follow that enumeration.
    for (size_t mode = 0; mode < modes.size(); ++mode) {
        YCheckBox& box = AddSwitch(panel, {}, modes[mode].title, modes[mode].description,
                                   plugin.options.channelMode == YChannelMode(mode));
        // The handler is the same for all rows and learns the mode from this tag of the selected
        // box.
        box.SetTag(0, int(mode));
        channelModes_.Add(box);
        box.changeEvent.Add(this, [this, &plugin] {
            // Null while no box of the group is selected; the mode then stays as it was.
            const YCheckBox* chosen = channelModes_.GetSelected();
            if (!chosen)
                return;
            // The option is set first, because InitProcessing and the caption in the frame come
            // after it and are to reflect the new mode.
            plugin.options.channelMode = YChannelMode(chosen->GetTag(0).value_or(0));
            plugin.InitProcessing();
            frame_.UpdateChannelModeCaption();
        });
        // Without surround the row stays visible but cannot be chosen.
        if (YChannelMode(mode) == YChannelMode::Surround)
            box.SetEnabled(surround);
    }
    if (surround) {
        auto& button =
            panel.AddLayout<YLayoutTop>().Create<YButton>("SurroundSettings", TranslateString("Surround settings"));
        button.layoutRatio.x = 0;
        button.clickEvent.Add(this, [this] { ShowSurroundSettings(); });
    }
}

void YSettingsWindow::AddProtection() {
    YTavolinAudioEffectPlugin& plugin = frame_.GetPlugin();
    // With modulators, the same block size also bounds their steps.
    YPanel& panel = AddPanel("Modulator",
                             TranslateString(plugin.GetFeatures().createModulators ? "Modulator & automation protection"
                                                                                   : "Automation protection"));
    for (size_t level = 0; level < std::size(kProtectionLevels); ++level) {
        // Ticked only on an exact match: a block size of 256 ticks "Normal protection", while one
        // that is not in the table, such as 100, ticks no box.
        YCheckBox& box = AddSwitch(panel, {}, kProtectionLevels[level].title, kProtectionLevels[level].description,
                                   plugin.maxLFOBlockSize == kProtectionBlockSizes[level]);
        // Added in table order, so the group's selected index is also the index into
        // kProtectionBlockSizes: choosing the fourth box gives 3 and thus 8 samples. A negative
        // index means no selection and changes nothing.
        protection_.Add(box);
        box.changeEvent.Add(this, [this, &plugin] {
            if (const int chosen = protection_.GetSelectedIndex(); chosen >= 0)
                plugin.maxLFOBlockSize = kProtectionBlockSizes[size_t(chosen)];
        });
    }
}

// The window is a local, which suffices because ShowModal returns only once it has been closed.
void YSettingsWindow::ShowSurroundSettings() {
    YSurroundSettingsWindow window(this, frame_.GetPlugin());
    window.ShowModal(this);
}
