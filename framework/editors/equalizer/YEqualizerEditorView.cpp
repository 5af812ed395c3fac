/*
 * Builds the equalizer's editing surface around one core: a graph editor that holds the band
 * points, auto-listen, response, areas and analyzer graphs, with a toolbar and a table of bands.
 * Reset and invert change the core's copy of the bands and hand it to the effect with CommitAll.
 * Changes from outside arrive through the automation's onUpdateEditor in Refresh, which pulls the
 * copy anew. Either way the core's changedEvent asks for the repaint. Construction runs in order
 * of need: pictures, graph editor, graphs, analyzer, then the toolbar and the table that use them.
 */
#include "editors/equalizer/YEqualizerEditorView.h"

#include "base/text/YTranslation.h"
#include "editors/equalizer/YAreasEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetsMenu.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "presets/YPresetManager.h"

namespace {

constexpr const char* kGraphHelp =
    "<name>Equalizer shape graph</name> defines the frequency response. You can use it to edit each eq band or you "
    "can use the separate editors underneath. Double-click on a band point to enable or disable it. Click using the "
    "right mouse button on a band point to edit additional settings.";

constexpr const char* kAutoListenHelp =
    "<name>Auto-listen button</name> enables auto-listen feature, which temporarily changes the equalizer shape when "
    "dragging a band to let you show what the particular band is actually doing. For example, when dragging a peak "
    "filter, the equalizer disables other bands and changes this one to a band pass filter, so that you would listen "
    "to the frequencies the peak filter is modifying. <p>Also when this is enabled, you can click anywhere in the "
    "field and the equalizer will let you listen to frequencies at that position. Vertical position controls the "
    "band-width. You can also hold shift to get this feature.";

} // namespace

// The core and the view get the same target: the core edits the effect through it, while the view
// keeps its own copy to hook onUpdateEditor here and unhook it in the destructor.
YEqualizerEditorView::YEqualizerEditorView(YContainer& parent, YEqualizerEditorCore::Target target,
                                           YSpectralAnalyzerAdvanced& analyzer)
    : core_(target), target_(target), frequencyAxis_(BandPoint::kXRange.minimum, BandPoint::kXRange.maximum),
      gainAxis_(BandPoint::kYRange.minimum, BandPoint::kYRange.maximum, 6) {
    // Made before the band graph, the band table and the band windows, since each of them is
    // handed *pictures_.
    pictures_ = std::make_unique<YEqualizerPictures>(parent.GetStyle());

    auto& editor = parent.Create<YEqualizerGraphEditor>(this);
    editor_ = &editor;
    editor.minimumClientSize = {560, 300};
    editor.SetHelp(TranslateString(kGraphHelp));
    editor.rangeX = {BandPoint::kXRange.minimum, BandPoint::kXRange.maximum};
    editor.rangeY = {BandPoint::kYRange.minimum, BandPoint::kYRange.maximum};
    editor.SetOption(YGraphEditorOption::ZoomX, false);
    editor.SetOption(YGraphEditorOption::ZoomY, false);
    editor.SetFormatter(YGraphAxis::X, YGraphEditor::FormatLogFrequencyValue);
    editor.SetFormatter(YGraphAxis::Y, YGraphEditor::FormatDecibelValue);
    editor.SetAxisRenderer(YGraphAxis::X, &frequencyAxis_);
    editor.SetAxisRenderer(YGraphAxis::Y, &gainAxis_);

    bandGraph_ = std::make_unique<YBandPointGraph>(core_, *pictures_);
    bandGraph_->onPointMenu = [this](int band) { OpenBandWindow(band, true); };
    autoListen_ = std::make_unique<YAutoListenGraph>(core_);
    response_ = std::make_unique<YEqualizerResponseGraph>(core_);
    response_->flags.Set(YGraphFlag::OnTop);
    response_->color = YColor(0xFFFFC04A); // warm amber, over every analyzer colour
    // The points take the mouse first; on empty ground auto-listen does.
    editor.AddGraph(*bandGraph_);
    editor.AddGraph(*autoListen_);
    editor.AddGraph(*response_);
    // Behind the response and the points, over the analyzer.
    areas_ = std::make_unique<YFrequencyAreasGraph>(core_.GetAreas());
    areas_->flags.Set(YGraphFlag::OnTop);
    editor.AddGraph(*areas_);
    // Has to exist before BuildToolbar, which lets the analyzer add its own controls to the row.
    analyzer_ = std::make_unique<YAnalyzerView>(editor, analyzer, YAnalyzerView::Options{});
    analyzer_->AddGraphs();

    parent.SetClientLayoutControl(&editor);
    BuildToolbar(editor);
    BuildBandsPanel(parent);

    target_.automation.onUpdateEditor = [this] { Refresh(); };
    // The core calls this after a Pull as well as a Commit, so ResetBands and InvertGains need no
    // repaint of their own. The band number is ignored because the whole graph is redrawn.
    core_.changedEvent.Add(this, [this] { editor_->Invalidate(); });
}

// The callback captures `this`, so it is cleared before anything is torn down. The band window
// then goes while the core, the pictures and the flag that its close handler writes still exist.
YEqualizerEditorView::~YEqualizerEditorView() {
    target_.automation.onUpdateEditor = nullptr;
    bandWindow_.reset();
}

void YEqualizerEditorView::BuildToolbar(YControl& parent) {
    auto& row = parent.AddLayout<YLayoutTop>();
    auto& areas = row.Create<YButton>("Areas", YContent(TranslateString("Areas"), kCenteredLabelText));
    areas.SetButtonLook(false);
    areas.SetFont(YStdFont::Bold);
    areas.layoutRatio = {0, 0};
    areas.SetHelp(TranslateString("<name>Areas button</name> displays settings of visual areas, which are useful for "
                                  "better orientation in the frequency spectrum."));
    areas.clickEvent.Add(this, &YEqualizerEditorView::OnAreasButton);
    // A bool of the view's own, because the button needs an address to refer to and the core only
    // offers a getter and a setter. It is filled before the button is bound, so that the button
    // starts in the core's state.
    listenSwitch_ = core_.GetListenMode();
    auto& listen = row.Create<YButton>("AutoListen", YContent(TranslateString("Auto-listen"), kCenteredLabelText));
    listen.SetButtonLook(false);
    listen.SetFont(YStdFont::Bold);
    listen.layoutRatio = {0, 0};
    listen.switchable = true;
    listen.unswitchable = true;
    listen.SetSwitchedReference(&listenSwitch_);
    listen.SetHelp(TranslateString(kAutoListenHelp));
    // Passes listenSwitch_ on as it stands, which relies on the button having switched the
    // referenced bool before it raises clickEvent.
    listen.clickEvent.Add(this, [this] { core_.SetListenMode(listenSwitch_); });
    analyzer_->AddToolbar(row);
}

void YEqualizerEditorView::BuildBandsPanel(YContainer& parent) {
    auto& panel = parent.AddLayout<YLayoutBottom>().Create<YPanel>("editors");
    bandsPanel_ = &panel;
    panel.SetCaption(TranslateString("Bands"));
    bandTable_ = std::make_unique<YBandTable>(panel, core_, *pictures_);
    bandTable_->onOpenBand = [this](int band) { OpenBandWindow(band, false); };

    auto& reset = panel.AddOwnedObject(std::make_unique<YCaptionButton>("Reset", TranslateString("Reset")));
    reset.help = TranslateString("<name>Reset button</name> restores the original equalizer settings.");
    reset.itemEvent.Add(this, &YEqualizerEditorView::ResetBands);
    auto& invert = panel.AddOwnedObject(std::make_unique<YCaptionButton>("Invert", TranslateString("Invert")));
    invert.help = TranslateString("<name>Invert button</name> inverts gains of all bands.");
    invert.itemEvent.Add(this, &YEqualizerEditorView::InvertGains);
    panel.SetCollapsed(true);
}

// One window serves all bands: the previous one is destroyed first, even when it shows the same
// band.
void YEqualizerEditorView::OpenBandWindow(int band, bool beside) {
    bandWindow_.reset();
    bandWindow_ = std::make_unique<YBandWindow>(editor_, core_, *pictures_, band);
    // Set after the old window is gone, so that a close event raised by its destruction could not
    // overwrite this with false.
    bandWindowOpen_ = true;
    // Closing only lowers the flag. The object stays in bandWindow_ until the next opening or the
    // destructor, so it is not deleted inside its own event, and GetBandWindow returns null
    // meanwhile.
    bandWindow_->closeEvent.Add(this, [this] { bandWindowOpen_ = false; });
    bandGraph_->SetSelectedBand(band);
    editor_->Invalidate();
    if (beside) {
        bandWindow_->ShowNonModal(editor_);
    } else {
        bandWindow_->keepFocus = false;
        bandWindow_->PrepareToShow();
        bandWindow_->ActivateWindow();
    }
}

void YEqualizerEditorView::OnAreasButton() {
    // Made before the menu because it supplies the menu's presets. The window itself is shown only
    // if the menu returns true.
    YAreasEditor window(editor_, core_);
    const YString editHelp = TranslateString("Opens the area settings.");
    if (ShowPresetsMenu(window.GetPresets(), *editor_, editHelp, TranslateString("Closes this menu.")))
        window.ShowModal(editor_);
    // Repaints on both paths, as a preset picked in the menu can change the areas without the
    // window ever opening.
    editor_->Invalidate();
}

void YEqualizerEditorView::ResetBands() {
    // A freshly constructed equalizer supplies the default bands. Only the bands are taken from
    // it, so the areas and the listen mode stay as they are.
    YEqualizerBase defaults;
    core_.GetBands() = defaults.bands;
    core_.CommitAll();
}

void YEqualizerEditorView::InvertGains() {
    // A gain of 6 becomes -6, and zero is kept apart so that it does not turn into a negative
    // zero.
    for (BandPoint& band : core_.GetBands())
        band.y = band.y != 0 ? -band.y : 0;
    core_.CommitAll();
}

void YEqualizerEditorView::Refresh() {
    core_.Pull();
    // The toolbar button refers to this bool, so it has to follow the core here or the button
    // would show the old state.
    listenSwitch_ = core_.GetListenMode();
    analyzer_->PullSettings();
    // The Pull has already asked for a repaint, but before the analyzer's settings were fetched;
    // this one covers them too.
    editor_->Invalidate();
}
