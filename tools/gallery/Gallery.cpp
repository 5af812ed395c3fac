/*
 * Builds a window that shows the toolkit's controls, graphs, editors and dialogs filled with
 * sample data. The constructor first registers the elements that the embedded description may
 * name, then loads the description, and at last finds the controls by their ids and gives them
 * what the description does not hold. Graphs and editors point to data that they do not own;
 * KeepAlive holds those objects for as long as the window needs them. Dialogs are opened later,
 * from click handlers that capture what they use.
 */
#include "tools/gallery/Gallery.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "dsp/audiofiles/YAudioData.h"
#include "dsp/generator/YSignalGenerator.h"
#include "editors/colors/YColorEditorCreators.h"
#include "editors/envelope/YADSREditor.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/generator/YGeneratorEditorCreators.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/graphs/YAudioImageGraph.h"
#include "editors/graphs/YBarGraph.h"
#include "editors/graphs/YGraphCreators.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/graphs/YStaticAxis.h"
#include "embedded/GalleryDescription.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/content/YPanelGradient.h"
#include "gui/dialogs/YDialogs.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/toolkit/buttons/YButtonWithInfo.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/displays/YBarMeter.h"
#include "gui/toolkit/displays/YPiano.h"
#include "gui/toolkit/lists/YStringListBoxWithTree.h"
#include "gui/toolkit/menus/YMenuBar.h"
#include "gui/toolkit/scrolling/YViewer.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YValueButton.h"
#include "gui/windowing/YTimer.h"
#include "values/YValueEnum.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kViewerText =
    "<b>Rich text</b><p>It has <i>italic</i> and <b>bold</b> words, and wraps at the edge of its viewer.<hline>"
    "<p>What does not fit is reached with the scroll bar, or with the wheel.";

/// Elements for the controls that the plug-ins make only in code.
void RegisterGalleryControls() {
    // The first argument is the element's name in the description, and those after it are for the
    // control itself. That is how one class can serve two elements, as YPiano does below with and
    // without its buttons.
    YXmlLoader::RegisterControl<YButtonWithInfo>("buttonwithinfo", "With info", "A line that explains it.",
                                                 YStdIcon::Report);
    YXmlLoader::RegisterControl<YCheckBoxWithInfo>("checkboxwithinfo", "With info", "A line that explains it.");
    YXmlLoader::RegisterControl<YValueButton>("valuebutton");
    YXmlLoader::RegisterControl<YViewer>("viewer", YContent::FromMarkup(kViewerText));
    YXmlLoader::RegisterControl<YBarMeter>("barmeter");
    YXmlLoader::RegisterControl<YPiano>("piano");
    YXmlLoader::RegisterControl<YPiano>("pianowithbuttons", true);
    YXmlLoader::RegisterControl<YColorBox>("colorbox");
    YXmlLoader::RegisterControl<YPanelGradientBlack>("gradient");
    YXmlLoader::RegisterControl<YStaticAxis>("staticaxis");
    RegisterGraphCreators();
}

/// A response in dB over a log-frequency axis, drawn as a curve over a faint fill down to 0 dB.
class ResponseGraph final : public YGraph {
public:
    void Draw(YGraphEditor& editor, YDrawer& drawer) override {
        // Works column by column, both edges included: a pixel becomes a log frequency, GetLevel
        // turns that into dB, and the dB value becomes a pixel height again. The resolution
        // therefore follows the width of the graph and not a fixed table.
        const YRect& area = editor.GetGraphArea();
        const YColor color = GetColor(editor, drawer);
        const double zero = editor.ToPixelY(editor.FromRealY(0));
        points_.clear();
        for (int x = area.left; x <= area.right; ++x) {
            const double y = editor.ToPixelY(editor.FromRealY(GetLevel(editor.ToRealX(editor.PixelToX(x)))));
            points_.push_back({double(x), y});
            // The fill runs from the curve to the 0 dB line, so it hangs below that line where the
            // response is a boost's opposite and stands above it for a boost.
            drawer.VerticalLine(x, int(std::lround(y)), int(std::lround(zero)), color.WithOpacity(40));
        }
        // Drawn after the loop so that the curve lies on top of the fill.
        drawer.PolyLineF(points_, color);
    }

    /// In dB at a frequency given as its common logarithm: a low shelf, a cut at 700 Hz and a high cut.
    static double GetLevel(double logFrequency) {
        // Distance from 700 Hz in octaves: 1400 Hz gives 1, 350 Hz gives -1 and 87.5 Hz gives -3.
        const double octaves = (logFrequency - std::log10(700.0)) / std::log10(2.0);
        // Close to 4 dB far below, 2 dB at 87.5 Hz where the exponent is zero, and almost nothing
        // at 700 Hz.
        const double shelf = 4 / (1 + std::exp(2 * (octaves + 3)));
        // Full depth of -6 dB at 700 Hz, and about -2.2 dB one octave to either side.
        const double bell = -6 * std::exp(-octaves * octaves);
        // Reaches half its depth, -9 dB, at 4.5 octaves, which is near 15.8 kHz, and tends to -18
        // dB above that.
        const double cut = -18 / (1 + std::exp(-3 * (octaves - 4.5)));
        return shelf + bell + cut;
    }

private:
    // Kept between paints so that its memory is used again; Draw empties it first.
    std::vector<YPointF> points_;
};

// Six numbered variants for each of four names: 0 is "Sine 1", 7 is "Saw 2" and 23 is "Noise 6".
// An index outside 0 to 23 would read beyond the names.
YString GetShapeName(int index) {
    constexpr const char* kShapes[] = {"Sine", "Saw", "Pulse", "Noise"};
    return Format("{0} {1}", kShapes[index / 6], index % 6 + 1);
}

/// Counts for two seconds, unless the user cancels.
void ShowProgress(YControl& owner) {
    constexpr int kSteps = 10;
    YProgressWindow progress(&owner, {.message = "Counting.", .maximum = kSteps, .canCancel = true, .levels = 2});
    int done = 0;
    // Each tick adds one to a single count that feeds both bars: at 37 the upper level shows 3 and
    // the lower one 7. The tick that brings the count to 101 closes the window, so at 20 ms a tick
    // the run takes about two seconds. The timer is declared after the window and the count that
    // it uses, and so is destroyed before them.
    YTimer timer([&] {
        if (progress.IsCancelled() || ++done > kSteps * kSteps)
            return progress.EndModal(YModalValue::Ok);
        progress.SetProgress(done / kSteps);
        progress.SetProgress(done % kSteps, 1);
    });
    // Started before ShowModal, which does not return until a tick ends the window.
    timer.Start(20);
    progress.ShowModal(&owner);
}

} // namespace

// Looks a control up by its id and throws if there is none, naming the id. A mismatch between the
// code and the description thus shows at once, and callers can use the reference without a check.
template <class Control>
Control& Gallery::Get(const char* id) const {
    Control* control = Find<Control>(id);
    if (!control)
        throw YException(Format("The gallery has no control \"{0}\".", id));
    return *control;
}

// The order is fixed: the elements must be registered before the description is read, and the
// controls must exist before the Connect methods look them up. An id that is not found throws out
// of the constructor.
Gallery::Gallery(const YString& folder) : YWindow(nullptr, "Gallery", "Gallery") {
    RegisterDialogs();
    RegisterGalleryControls();
    RegisterColorEditorCreators();
    RegisterGeneratorEditorCreators();
    YXMLItem description;
    description.LoadFromMemory(GalleryDescription());
    LoadFromXML(description);

    // A tab's page has its caption as id.
    for (int index = 0; index < GetPages().GetTabCount(); ++index) {
        // The caption is both the visible text and the link to the page, so changing one in the
        // description means changing the other.
        YTabSet::Tab& tab = GetPages().GetTab(index);
        tab.page = Find<YPanel>(tab.content->GetText());
    }
    // The tab keeps the address of the window's own flag, so the flag has to live as long as the
    // tab does.
    Get<YTabSet>("bands").GetTab(1).enableFlag = &bandEnabled_;
    for (int index = 1; index <= 10000; ++index)
        Get<YListBox>("long").AddItem(Format("Item {0}", index));

    ConnectMenus();
    ConnectButtons();
    ConnectValues();
    ConnectDisplays();
    ConnectGraphs();
    ConnectEditors();
    ConnectDialogs(folder);
}

YTabSet& Gallery::GetPages() const {
    return Get<YTabSet>("pages");
}

/// A description cannot disable an item, nor hold a separator.
void Gallery::ConnectMenus() {
    // Menus and items are reached by their position, counted from 0, so the order in the
    // description must match these indexes.
    auto& bar = Get<YMenuBar>("menu");
    YMenu& file = *bar.GetItem(0).GetSubmenu();
    file.AddSeparator();
    file.AddItem("Close", YStdIcon::Close, 0).clickEvent.Add(this, [this] { EndModal(YModalValue::Cancel); });
    bar.GetItem(1).GetSubmenu()->GetItem(1).enabled = false;
    bar.GetItem(2).enabled = false;
}

void Gallery::ConnectButtons() {
    // Both buttons share one variable and each brings its own value, 0 or 1, which is what makes
    // them exclude each other.
    Get<YButton>("left").JoinGroup(side_, 0);
    Get<YButton>("right").JoinGroup(side_, 1);
    channels_.Add(Get<YCheckBox>("mono"));
    channels_.Add(Get<YCheckBox>("stereo"));
}

void Gallery::ConnectValues() {
    for (const char* id : {"Frequency", "Panorama"})
        Get<YKnob>(id).SetCaption(id);
    // The 24 matches the four names times six variants that GetShapeName can give.
    Get<YSwitcher>("grouped").SetValueObject(std::make_unique<YValueList>(0, 24, GetShapeName));
    for (const char* id : {"selector", "pressed"})
        Get<YSelector>(id).SetValue(std::make_unique<YValueEnum<YCaptionType>>(kCaptionTypes, YCaptionType::Small));
    // One chained assignment sets both flags to true, to show this selector in a state that
    // otherwise needs the mouse.
    Get<YSelector>("pressed").pressedCell = Get<YSelector>("pressed").alwaysShaded = true;
}

void Gallery::ConnectDisplays() {
    for (const char* id : {"level", "upright"})
        Get<YBarMeter>(id).AddRange(YBarMeter::Range2Colors(0.7)).to = 0.85;
    Get<YBarMeter>("upright").segmentSize = 4;
    Get<YPiano>("note").SetNote(64);
    Get<YPiano>("scale").markedKeys = scale_;
}

/// The graphs and their data stay until the window's controls are gone.
void Gallery::ConnectGraphs() {
    auto& response = Get<YGraphEditor>("response");
    // The horizontal axis is in common logarithms, about 1.3 to 4.3, which is the unit that
    // GetLevel expects. The axis renderers further down get the same limits, so that labels and
    // curve agree.
    response.rangeX = {std::log10(20.0), std::log10(20000.0)};
    response.rangeY = {-24, 24};
    response.SetFormatter(YGraphAxis::X, YGraphEditor::FormatLogFrequencyValue);
    response.SetFormatter(YGraphAxis::Y, YGraphEditor::FormatDecibelValue);
    response.SetOption(YGraphEditorOption::CursorReadout, true);
    response.SetAxisRenderer(
        YGraphAxis::X, &KeepAlive(std::make_unique<YAxisRendererFrequencyLog>(std::log10(20.0), std::log10(20000.0))));
    response.SetAxisRenderer(YGraphAxis::Y, &KeepAlive(std::make_unique<YAxisRendererVolumedBValues>(-24, 24, 6)));
    response.AddGraph(KeepAlive(std::make_unique<ResponseGraph>()));

    using Bars = YBarGraph<YBarGraphArrayWithCountBase<float, 256>>;
    // Amounts of 1, 1/2, 1/3 and so on, the falling harmonics of a saw wave. The array has 256
    // places, of which the count below shows 24.
    auto& amounts = KeepAlive(std::make_unique<std::array<float, 256>>());
    for (size_t index = 0; index < amounts.size(); ++index)
        amounts[index] = float(1.0 / double(index + 1));
    auto& bars = KeepAlive(std::make_unique<Bars>());
    bars.values = amounts.data();
    // The graph reads its count through a pointer, so even this number needs an object that
    // outlives the function.
    bars.count = &KeepAlive(std::make_unique<int>(24));
    auto& harmonics = Get<YGraphEditor>("harmonics");
    harmonics.SetOption(YGraphEditorOption::ZoomY, false);
    harmonics.SetAxisRenderer(YGraphAxis::X, &KeepAlive(std::make_unique<YAxisRendererIntegers>(0, 24, 4)));
    harmonics.SetAxisRenderer(YGraphAxis::Y, &KeepAlive(std::make_unique<YAxisRendererPercents>(0, 100, 25)));
    harmonics.AddGraph(bars);

    // A plucked note: a decaying tone with a slowly beating second channel.
    auto& audio = KeepAlive(std::make_unique<YAudioData>());
    // Two channels of 44100 samples, which the time formula below treats as one second.
    audio.Allocate(2, 44100);
    for (int channel = 0; channel < 2; ++channel) {
        const std::span<float> samples = audio.GetChannel(channel);
        for (size_t index = 0; index < samples.size(); ++index) {
            const double time = double(index) / 44100;
            // The second channel sounds at 110.5 Hz instead of 110 Hz, and its slow 3 Hz factor
            // starts one radian later, so the two pictures differ. The decay brings the 0.9 down
            // to about 0.016 at the end, and no sample can exceed 0.9.
            samples[index] =
                float(0.9 * std::exp(-4 * time) * std::sin(2 * std::numbers::pi * (110 + channel * 0.5) * time) *
                      std::sin(2 * std::numbers::pi * 3 * time + channel));
        }
    }
    auto& picture = KeepAlive(std::make_unique<YAudioImageGraph>());
    // Takes the address of the audio, which is why both objects are handed to KeepAlive.
    picture.SetAudio(&audio);
    auto& recording = Get<YGraphEditor>("recording");
    recording.SetOption(YGraphEditorOption::LeftLabels, false);
    recording.AddGraph(picture);
    // A level meter on the square root of the amplitude, over its scale.
    Get<YBarMeter>("meter").AddRange(YBarMeter::Range2Colors(std::sqrt(0.5))).to = std::sqrt(0.7);
    Get<YStaticAxis>("levels").SetAxis(&KeepAlive(std::make_unique<YAxisRendererVolumedB>(0)));
}

/// An envelope, a generator and a note envelope, as an oscillator's editor would show them.
void Gallery::ConnectEditors() {
    auto& envelope = KeepAlive(std::make_unique<YEnvelope>());
    // The ends are made first, and the knee is then inserted into that curve. Index 0 below is
    // therefore still the starting point, whose curve type shapes the first stretch.
    envelope.AddEndPoints(0, 1);
    YEnvelopePoint knee;
    knee.Set(0.4, 0.7, 0.4);
    knee.smoothX1 = 0.4;
    envelope.InsertPoint(knee);
    envelope.points[0].type = YCurveType::Exponential;
    envelope.points[0].c = 0.5;
    auto& place = Get<YControl>("envelopeplace");
    // The envelope editor is made in code and fills a placeholder from the description, since it
    // needs the address of an envelope.
    place.SetClientLayoutControl(&place.Create<YEnvelopeEditorControl>("envelope", &envelope));

    // This generator is reached through its editor and changed directly, so Refresh must follow
    // for the controls to show the new values.
    YSignalGenerator& generator = Get<YSignalGeneratorEditor>("generator").GetGenerator();
    generator.steps.depth = 0.25;
    generator.steps.types[2] = 9;
    Get<YSignalGeneratorEditor>("generator").Refresh();

    auto& adsr = KeepAlive(std::make_unique<YADSR>());
    adsr.parameters[YADSR::Attack] = 0.15;
    adsr.parameters[YADSR::Decay] = 0.3;
    adsr.parameters[YADSR::Sustain] = 0.6;
    adsr.parameters[YADSR::ReleaseTime] = 0.6;
    adsr.parameters[YADSR::AttackShape] = 0.4;
    // Must come after the parameters are set, as it works from them, and before the editor is made
    // over the result.
    adsr.ComputeADSR();
    auto& adsrPlace = Get<YControl>("adsrplace");
    adsrPlace.SetClientLayoutControl(&adsrPlace.Create<YADSREditor>("Envelope.ADSR", &adsr, 0, true, true));
}

void Gallery::ConnectDialogs(const YString& folder) {
    const std::vector filters{YFileFilter("Audio files", {"wav", "flac"}), YFileFilter("Presets", {"xml"})};
    auto& page = Get<YContainer>("Dialogs");
    page.SetClientLayoutControl(&page.Create<YFileSelector>("files", folder));

    // Connects a button to what it shows. The window is passed as the listener, like the other
    // handlers here.
    const auto onClick = [this](const char* id, auto show) { Get<YButton>(id).clickEvent.Add(this, show); };
    onClick("information", [this] { ShowInformationMessage("The preset has been saved.", this); });
    onClick("error", [this] { ShowErrorMessage("The preset could not be saved.", this); });
    onClick("question", [this] { AskQuestion("Replace the preset?", this); });
    onClick("working", [this] { ShowProgress(*this); });
    // The text lives in the handler, so each click starts with the same word and what was typed is
    // dropped when the dialog closes.
    onClick("entry", [this] {
        YString name = "Warm";
        ShowTextEntryDialog("Name of the preset", name, this);
    });
    onClick("lines", [this] {
        YString notes;
        ShowTextEntryDialog("Notes", notes, this, {.multiLine = true});
    });
    onClick("picker", [this] {
        YStringListBoxWithTreeWindow picker("GalleryPicker", "Select parameter", "Global");
        // The vector is the entry's path in the tree: the first lies at the top level, the second
        // under "Band 1". The number tells the entries apart.
        picker.AddEntry(std::vector<YString>{"Output"}, 0);
        picker.AddEntry(std::vector<YString>{"Band 1", "Gain"}, 1);
        picker.ShowModal(this);
    });
    // The filters and the folder are captured by copy, because the handler runs long after this
    // function and its arguments are gone. The dialog is a temporary that lives until ShowModal
    // returns.
    onClick("open", [=, this] {
        YFileDialog(this, "GalleryOpen", YFileDialog::Mode::Open, "Open", filters, folder).ShowModal(this);
    });
    onClick("save", [=, this] {
        YFileDialog(this, "GallerySave", YFileDialog::Mode::Save, "Save", filters, folder).ShowModal(this);
    });
}
