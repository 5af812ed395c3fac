/*
 * Shows a plug-in's active presets as a page with a selector, an Edit button and meters, and
 * switches between it and a second page for the parameter editor. The plug-in's `activePreset`
 * holds the real state; `edit_` and `current_` are copies to which the button and the selector are
 * bound. A handler writes its copy to the plug-in, and `UpdatePages` then reads the edit flag back
 * and shows the page for it. `CreateActivePresetsView` connects the pages and the caption button
 * before the first update.
 */
#include "editors/presets/YActivePresetsView.h"

#include "base/text/YTranslation.h"
#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YMeterAxis.h"
#include "editors/meters/YMeterPanel.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "gui/toolkit/values/YSelector.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugin/frame/YPluginMeters.h"

namespace {

constexpr int kMargin = 10, kMeterSpacing = 2;

} // namespace

YActivePresetsView::YActivePresetsView(YControl* parent, YAudioEffectPluginToAudioPluginAdapter& plugin)
    : YContainer(parent, u"ActivePresets"_y), plugin_(plugin), edit_(plugin.activePreset.edit),
      current_(plugin.activePreset.current) {
    auto& controls = AddLayout<YLayoutLeft>();
    editButton_ = &controls.Create<YButton>("Edit", YContent(TranslateString("Edit"), YStdIcon::Process));
    editButton_->switchable = true;
    // The button switches `edit_` itself, so the click handler finds the new state there.
    editButton_->SetSwitchedReference(&edit_);
    editButton_->layoutRatio.y = 0;
    editButton_->clickEvent.Add(this, &YActivePresetsView::OnEditClick);
    selector_ = &controls.Create<YSelector>("Selector");
    selector_->SetFont(YStdFont::Large1);
    selector_->minimumClientSize.width = 100;
    selector_->layoutRatio.x = 0;
    const YActivePresets& presets = plugin.GetActivePresets();
    for (int index = 0; index < presets.GetCount(); ++index)
        // Centred plain text: a name from the file is no mark-up.
        selector_->AddEntry(YContent(presets.GetName(index), kCenteredLabelText));
    // The selector writes the chosen index to `current_`, which therefore has to match the order
    // in which the presets were added.
    selector_->BindSelected(&current_);
    selector_->changeEvent.Add(this, &YActivePresetsView::OnPresetChosen);
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);

    CreateMeters();

    auto& picture = AddLayout<YLayoutLeft>().Create<YColorBox>("ImageBg");
    picture.cornerRadius = 4;
    picture.opacity = 48;
    auto& image = picture.Create<YStatic>("Image", YContent(plugin.productName, kCenteredLabelText));
    image.SetFont(YStdFont::Large1);
    picture.SetClientLayoutControl(&image);

    SetClientLayoutControl(&Create<YContainer>("Editors"));
}

// Fills a row from left to right in the order of creation. With gain reduction it is dBR, R, dB,
// In, Out; without it dB, In, Out, dBRight. A side-chain meter comes between In and Out.
void YActivePresetsView::CreateMeters() {
    YPluginMeters* meters = plugin_.GetMeters();
    if (!meters)
        return;
    auto& panel = AddLayout<YLayoutRight>().Create<YMeterPanel>("Meters", plugin_.GetEffect());
    panel.layoutRatio.x = 0;
    panel.SetHelp(TranslateString(
        "<name>Meters panel</name> contains a powerful metering system for up to 8 surround channels. The meter always "
        "shows actual channels being processed, thus in M/S mode, it shows mono and stereo channels. Each of the "
        "meters contains a box with maximum value. Click on the box to reset the value. <p><value>In</value> shows an "
        "input peak meter. <p><value>Out</value> shows an output peak meter. It is recommended to keep the output "
        "below 0dB."));
    panel.AddLayout<YLayoutOccupyBorder>(0, 0, 0, 4);
    YLayout& row = panel.AddLayout<YLayoutClient>(YAxis::X);
    const bool gainReduction = plugin_.GetEffect().Description().traits.reportsGainReduction;
    const auto spacer = [&] { row.Create<YSpacer>("Spacer", YSize{kMeterSpacing, kMeterSpacing}); };
    if (gainReduction) {
        YMeterAxis& axis = row.Create<YMeterAxis>("dBR", panel, YMeterAxis::MakeDecibelScale());
        // The axis is created first to stand to the left of its meter, and can be aligned only
        // once the meter's bar exists.
        axis.AlignWith(panel.AddItem<YLevelMeterItem>(row, "R", meters->gainReduction).GetBar(0));
        spacer();
    }
    YMeterAxis& left = row.Create<YMeterAxis>("dB", panel, YMeterAxis::MakeDecibelScale());
    const YLevelMeterItem& input = panel.AddItem<YLevelMeterItem>(row, "In", meters->input);
    left.AlignWith(input.GetBar(0));
    spacer();
    // A second input bus is the side chain.
    if (plugin_.GetChannelLayout().GetInputBusCount() == 2) {
        panel.AddItem<YLevelMeterItem>(row, "Side", meters->sideChain);
        spacer();
    }
    const YLevelMeterItem& output = panel.AddItem<YLevelMeterItem>(row, "Out", meters->output);
    if (!gainReduction)
        row.Create<YMeterAxis>("dBRight", panel, YMeterAxis::MakeDecibelScale()).AlignWith(output.GetBar(0));
}

void YActivePresetsView::Initialize() {
    // Another editor, or the host's state, may have changed them.
    edit_ = plugin_.activePreset.edit;
    current_ = plugin_.activePreset.current;
    // Called after both copies are renewed, so whatever it does with the bound controls uses the
    // present state.
    YContainer::Initialize();
}

// Takes the state from the plug-in, so callers must store a change there first. `pages_` and
// `editorPage_` must be set already, while the caption button may still be missing.
void YActivePresetsView::UpdatePages() {
    edit_ = plugin_.activePreset.edit;
    if (captionEditButton_)
        captionEditButton_->SetSwitched(edit_);
    pages_->ShowPage(edit_ ? static_cast<YControl*>(editorPage_) : this);
    GetRoot().UpdateCaptionBar();
    // Listeners run before the layout is updated, so that it takes in what they change.
    pagesEvent.Call();
    GetRoot().UpdateLayout();
}

void YActivePresetsView::OnEditClick() {
    // Must come before `UpdatePages`, which would otherwise overwrite `edit_` with the old flag
    // and undo the click.
    plugin_.activePreset.edit = edit_;
    UpdatePages();
}

void YActivePresetsView::OnPresetChosen() {
    // `LoadActivePreset` takes no index, so the choice has to be stored before the call.
    plugin_.activePreset.current = current_;
    // Loading leaves the editing of the parameters.
    plugin_.LoadActivePreset();
    UpdatePages();
}

// Returns the container for the parameter editor, or null without touching the window when there
// are no presets. The plug-in must outlive the window's controls, which keep references to it.
YContainer* CreateActivePresetsView(YControl& window, YAudioEffectPluginToAudioPluginAdapter& plugin) {
    if (plugin.GetActivePresets().GetCount() < 1)
        return nullptr;
    auto& pages = window.AddLayout<YLayoutSwitch>();
    auto& view = pages.Create<YActivePresetsView>(plugin);
    view.pages_ = &pages;
    view.editorPage_ = &pages.Create<YContainer>("ActivePresetsEditor");

    auto& button = window.AddOwnedObject(
        std::make_unique<YCaptionButton>("EditButton", YContent(TranslateString("Edit"), YStdIcon::Process), true));
    button.help = LoadDocumentation("FActivePresets");
    // The view's own Edit button is out of sight on the editor page, so this one in the caption
    // leads back.
    button.itemEvent.Add(&button, [&view, &plugin](const YOnItemParams<YCaptionButton*>& params) {
        plugin.activePreset.edit = params.item->IsSwitched();
        view.UpdatePages();
    });
    view.captionEditButton_ = &button;
    // Shows the page for the stored edit flag at once, now that the pages and the button are
    // connected.
    view.UpdatePages();
    return view.editorPage_;
}
