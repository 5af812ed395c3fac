/*
 * Edits a signal generator on two pages, one for its shape and one for its harmonics. The controls
 * work on copies held by the editor: Refresh fills the copies from the generator, and the change
 * handlers write them back and call Rebuild, which renews the waveform, redraws and reports the
 * change. These handlers hold the generator's lock just for the copying and release it before they
 * touch controls or post events. The windows and the preset manager work on the generator itself,
 * so their changes come back here through events or a Refresh.
 */
#include "editors/generator/YSignalGeneratorEditor.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/generator/YSignalGeneratorEditorAdvanced.h"
#include "editors/generator/YSignalGeneratorEditorHarmonicsGenerator.h"
#include "editors/generator/YSignalGeneratorViewer.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "editors/graphs/YBarGraph.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/menus/YMenuItem.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueRow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Mode = YSignalGenerator::Mode;

constexpr int kModeIconSize = 24, kPreviewWidth = 40, kPreviewHeight = 20;
// Results of the signal type menu. The shapes use their own index from 0 as the result, so these
// two must stay above the last shape's index.
constexpr int kPresetsItem = 100, kRandomItem = 101;

// Any number but 1 and 2 gives a tracker.
YValueControlKind ToKind(int kind) {
    return kind == 2   ? YValueControlKind::ValueButton
           : kind == 1 ? YValueControlKind::Knob
                       : YValueControlKind::Tracker;
}

/// A small picture of a cycle, as the signal type menu shows each shape.
std::shared_ptr<const YBitmap> DrawCyclePreview(const YWaveTable::Cycle& cycle, YColor color, double scale) {
    // The size follows the scale: 40 by 20 at 1, 80 by 40 at 2.
    const int width = int(kPreviewWidth * scale), height = int(kPreviewHeight * scale);
    auto bitmap = std::make_shared<YBitmap>(YSize{width, height});
    YDrawerToYBitmap drawer(*bitmap);
    // Turns a sample into a row, with 1 at the top and -1 at the bottom. At a height of 20, 1
    // gives 0, 0 gives 9.5 and -1 gives 19. Clamping keeps louder samples inside the picture.
    const auto row = [&](float value) { return float((height - 1) * (1 - std::clamp(value, -1.f, 1.f)) / 2); };
    drawer.MoveToF({0, row(cycle[0])});
    // Each column takes the sample at its share of the cycle: at a width of 40, column 20 reads
    // the middle. Multiplying before dividing keeps the precision, and as x stays below the width
    // the index stays below the cycle's size.
    for (int x = 1; x < width; ++x)
        drawer.LineToF({float(x), row(cycle[size_t(x * YWaveTable::Size / width)])}, color, YColorOp::Overlay);
    return bitmap;
}

} // namespace

std::shared_ptr<const YBitmap> YSignalGeneratorEditor::DrawModeIcon(Mode mode, YColor color, double scale) {
    const int size = int(kModeIconSize * scale);
    auto bitmap = std::make_shared<YBitmap>(YSize{size, size});
    YDrawerToYBitmap drawer(*bitmap);
    // At scale 1 the icon is 24 wide, the margin 2 and the span 20.
    const double margin = 2 * scale, span = size - 2 * margin;
    if (mode == Mode::Normal) {
        // One period of a shape: a rounded wave over a faint axis.
        drawer.HorizontalLine(int(margin), size / 2, int(size - margin), color.WithOpacity(90), YColorOp::Overlay);
        // Two steps for each pixel of the span, 40 at scale 1, keep the curve smooth.
        const int steps = int(span * 2);
        for (int pass = 0; pass < 2; ++pass) {
            const float offset = float(pass) * 0.6f; // twice, for a line that reads at this size
            drawer.MoveToF({float(margin), float(size / 2.0 + offset)});
            for (int step = 1; step <= steps; ++step) {
                const double t = double(step) / steps;
                // A sine with a little of its third harmonic, which flattens the top: a quarter
                // into the period it gives 0.8 - 0.15 = 0.65. The two amplitudes add up to 0.95,
                // so the wave cannot leave the span.
                const double value =
                    std::sin(2 * std::numbers::pi * t) * 0.8 + std::sin(6 * std::numbers::pi * t) * 0.15;
                drawer.LineToF({float(margin + t * span), float(size / 2.0 - value * span / 2 + offset)}, color,
                               YColorOp::Overlay);
            }
        }
    } else {
        // A spectrum: harmonics that fall off.
        constexpr double kLevels[] = {1, 0.55, 0.75, 0.35, 0.5, 0.25, 0.3};
        const int count = int(std::size(kLevels));
        const double pitch = span / count;
        for (int bar = 0; bar < count; ++bar) {
            // Both edges are reckoned from the bar's number, so rounding does not add up along the
            // row. At scale 1 the pitch is about 2.86: the first bar runs from 2 to 3 and the
            // second from 4 to 6, with at least a pixel taken off the right for the gap.
            const int left = int(margin + bar * pitch),
                      right = int(margin + (bar + 1) * pitch) - std::max(1, int(scale));
            // Rows count downwards, so a higher level gives a smaller top: at scale 1, level 1
            // starts at 2 and level 0.55 at 11.
            const int top = int(size - margin - kLevels[bar] * span);
            drawer.FillRectangle({left, top, right, int(size - margin)}, color, YColorOp::Overlay);
        }
    }
    return bitmap;
}

// Without a generator the editor makes and owns one; one that is passed in stays the caller's and
// must outlive the editor. Each of ownGenerator_, generator_ and presets_ is initialised from the
// one before, so the class has to declare them in this order.
YSignalGeneratorEditor::YSignalGeneratorEditor(YControl* parent, const YString& id, YSignalGenerator* generator,
                                               int valueControlKind, int wide)
    : YControl(parent, id), ownGenerator_(generator ? nullptr : std::make_unique<YSignalGenerator>()),
      generator_(generator ? generator : ownGenerator_.get()), presets_(generator_->CreatePresetManager()),
      valueControlKind_(std::clamp(valueControlKind, 0, 2)) {
    // Zero means different things by kind: for value buttons 0 and above is wide and a negative
    // number narrow, while for the other kinds a number above 0 is needed. A wide of 0 thus gives
    // the wide page with value buttons and the narrow one with knobs.
    wide = valueControlKind_ == 2 ? (wide >= 0 ? 1 : 0) : std::max(wide, 0);
    tabStop = false;
    shapeValue_.SetSteps(0.01, 0.1);
    shapeValue_.SetDefaultNumber(YWaveShapes::Sine);

    auto& random = CreateRandomButton(*this, *presets_);
    random.help = TranslateString("<name>Random button</name> generates random settings using existing presets.");
    CreatePresetBar(*this, *presets_);
    // A preset is loaded into the generator behind the controls' backs, so the copies are read
    // again. It may also change the mode and with it the page, hence the new layout.
    presets_->presetLoaded.Add(this, [this] {
        Refresh();
        UpdateLayout();
        FireChangeEvent();
    });

    const YColor color = GetStyleColor(YStdColor::Shape);
    // Scaling 100 and dividing again gives the style's factor with its fraction, for instance 150
    // / 100 = 1.5.
    const double scale = GetStyle().ScaleX(100) / 100.0;
    auto& modes = AddLayout<YLayoutLeft>();
    const auto modeButton = [&](Mode mode, const char* help) -> YButton& {
        auto& button = modes.Create<YButton>("ModeNormal", YContent::FromImage(DrawModeIcon(mode, color, scale)));
        // The button belongs to the group's value int(mode), so setting modeGroup_ is what marks
        // it as chosen.
        button.JoinGroup(modeGroup_, int(mode));
        button.SetTag(0, int(mode));
        button.SetHelp(TranslateString(help));
        button.clickEvent.Add(this, [this, mode] { OnModeButton(mode); });
        return button;
    };
    shapeButton_ = &modeButton(Mode::Normal, "<name>Shape button</name> lets you edit shape of the oscillator.");
    convertButton_ = &modes.Create<YButton>("ModeNormal", YStdIcon::Down);
    convertButton_->layoutRatio.y = 0;
    convertButton_->SetHelp(TranslateString("<name><img icon=down> button</name> converts the current shape into "
                                            "harmonics. The harmonic representation cannot resemble the shape "
                                            "perfectly, since the number of harmonics is limited."));
    convertButton_->clickEvent.Add(this, [this] { OnConvertToHarmonics(); });
    harmonicsButton_ = &modeButton(Mode::Harmonics, "<name>Harmonics button</name> lets you edit levels and phases "
                                                    "of individual harmonics.");

    pages_ = &AddLayout<YLayoutSwitch>();
    shapePage_ = &Create<YContainer>("ModeNormal");
    harmonicsPage_ = &Create<YContainer>("ModeHarmonics");
    pages_->AddControl(*shapePage_);
    pages_->AddControl(*harmonicsPage_);
    BuildShapePage(wide != 0);
    BuildHarmonicsPage();
    // Needs both graph editors, which BuildHarmonicsPage has just made.
    RebuildHarmonicAxis();
}

YSignalGeneratorEditor::~YSignalGeneratorEditor() {
    // The windows refer to the generator and to this editor: they go first.
    harmonicsGeneratorWindow_.reset();
    advancedWindow_.reset();
    stepSequencerWindow_.reset();
    signalTypeMenu_.reset();
    // The children point to values and graphs that are members of this class. They are deleted
    // here, while those members still exist, and not left to the base class, whose destructor runs
    // after the members are gone.
    DeleteChildren();
}

void YSignalGeneratorEditor::BuildShapePage(bool wide) {
    auto& trackers = shapePage_->AddLayout<YLayoutTop>().Create<YContainer>("Trackers");
    auto& advanced = trackers.AddLayout<YLayoutRight>().Create<YButton>("Advanced", TranslateString("Advanced"));
    advanced.layoutRatio.y = 0;
    advanced.clickEvent.Add(this, [this] { OnAdvanced(); });
    auto& grid = trackers.AddLayout<YLayoutGrid>(wide ? 5 : 3);

    const YValueControlKind kind = ToKind(valueControlKind_);
    // Makes a control bound to one of the editor's values. Any change writes all the values to the
    // generator first and posts valuesEvent afterwards, so listeners find the generator up to
    // date. The control is also remembered in valueControls_, to be redrawn when its value is set
    // from code.
    const auto control = [&](const char* id, const char* label, YValue& value) -> YControlValue& {
        YControlValue& made = CreateValueControl2(trackers, kind, TranslateString(label), id, &value);
        made.changeEvent.Add(this, [this] {
            OnValueChange();
            valuesEvent.Post({this});
        });
        valueControls_.push_back(&made);
        return made;
    };
    // Adds an Edit button to the grid. The grid is filled in the order of creation, so this must
    // follow the control it belongs to.
    const auto editButton = [&](void (YSignalGeneratorEditor::*handler)()) {
        auto& button = grid.Create<YButton>("edit", TranslateString("Edit"));
        button.layoutRatio.x = 0;
        button.clickEvent.Add(this, [this, handler] { (this->*handler)(); });
    };
    // The shape and the smoothness have no Edit button. In the narrow grid their control spans
    // that column as well, and the row is ended by hand.
    const auto span = [&](YControlValue& made) {
        if (!wide) {
            grid.SetSpanAndSkip(made, 2);
            grid.AddRow();
        }
    };

    YControlValue& shape = control("Shape", "Main shape", shapeValue_);
    shape.typingAllowed = false;
    // The cast gives null for a control that is no tracker, which is then left as it is.
    if (auto* tracker = dynamic_cast<YTracker*>(&shape); tracker && valueControlKind_ != 2)
        tracker->textStrip = false;
    span(shape);
    control("EnvelopeDepth", "Custom shape", envelopeDepthValue_);
    editButton(&YSignalGeneratorEditor::OnEditCustomShape);
    // Where smoothness stands depends on the width: before the step sequencer in the wide grid and
    // last in the narrow one.
    if (wide)
        control("Smoothness", "Smoothness", smoothnessValue_);
    control("StepDepth", "Step sequencer", stepDepthValue_);
    editButton(&YSignalGeneratorEditor::OnEditStepSequencer);
    if (!wide)
        span(control("Smoothness", "Smoothness", smoothnessValue_));

    viewer_ = &shapePage_->Create<YSignalGeneratorViewer>("Viewer", *generator_);
    shapePage_->SetClientLayoutControl(viewer_);
    // The viewer has the generator itself, so its changes are just passed on, without writing the
    // copies back.
    viewer_->changeEvent.Add(this, [this] { FireChangeEvent(); });
    viewer_->phaseEvent.Add(this, [this] { phaseEvent.Post({this}); });
    viewer_->rightClickEvent.Add(this, [this] { ShowSignalTypeMenu(); });
}

void YSignalGeneratorEditor::BuildHarmonicsPage() {
    countControl_ = &harmonicsPage_->Create<YTracker>("Count", &countValue_);
    countValue_.SetDefaultNumber(32);
    harmonicsPage_->AddLabeledControl(TranslateString("Count"), *countControl_);
    countControl_->changeEvent.Add(this, [this] { OnCountChange(); });

    auto& tools = harmonicsPage_->AddLayout<YLayoutLeft>();
    auto& generatorButton = tools.Create<YButton>("Generator", YStdIcon::Process);
    generatorButton.minimumClientSize.width = 32;
    generatorButton.SetHelp(TranslateString(
        "<name><img icon=process> button</name> shows a powerful harmonics generator, which can create unlimited "
        "number of various timbres and even analyze a sample and extract harmonics from it."));
    generatorButton.clickEvent.Add(this, [this] { OnHarmonicsGenerator(); });
    auto& random = tools.Create<YButton>("Random", TranslateString("Randomize"));
    random.SetHelp(TranslateString("<name>Randomize</name> draws new settings of the harmonics generator. Hold "
                                   "<control>Ctrl</control> to change the present ones slightly."));
    random.clickEvent.Add(this, [this] {
        // Ctrl is read at the moment of the click. The generator is changed and the copies
        // refreshed before harmonicsEvent is posted.
        OnRandomize((QueryMouseButtons() & YButtons::Ctrl) != 0);
        harmonicsEvent.Post({this});
    });

    auto& graphs = harmonicsPage_->AddLayout<YLayoutVertical>();
    // Makes one graph with its editor. The graph keeps raw pointers to the array and to
    // harmonicCount_, so both must stay in place while the graph lives.
    const auto addGraph = [&](const char* id, const char* help, YHarmonics::Values& values, double minimum,
                              std::unique_ptr<HarmonicsGraph>& graph, YEvent<YOnItemParams<int>>& itemEvent) {
        graph = std::make_unique<HarmonicsGraph>();
        graph->values = values.data();
        graph->count = &harmonicCount_;
        graph->minimum = minimum;
        graph->base = minimum;
        // The captured itemEvent refers to an event that is a member of this editor, so it
        // outlives this call. The generator is updated before the event is posted.
        graph->itemEvent.Add(this, [this, &itemEvent](const YOnItemParams<int>& params) {
            OnGraphChange();
            itemEvent.Post({this, params.item});
        });
        auto& editor = graphs.Create<YGraphEditor>(id);
        editor.SetControlType(YControlType::NoBackground);
        editor.SetOption(YGraphEditorOption::ZoomX, false);
        editor.SetOption(YGraphEditorOption::ZoomY, false);
        editor.SetOption(YGraphEditorOption::BottomLabels, false);
        editor.SetHelp(TranslateString(help));
        editor.AddGraph(*graph, true);
        return &editor;
    };
    magnitudesEditor_ = addGraph("Magnitudes",
                                 "<name>Magnitudes graph</name> contains levels of the individual "
                                 "harmonics.",
                                 magnitudes_, 0, magnitudesGraph_, magnitudeEvent);
    phasesEditor_ = addGraph("Phases", "<name>Phases graph</name> contains phases of the individual harmonics.",
                             phases_, 0, phasesGraph_, phaseItemEvent);
}

void YSignalGeneratorEditor::Initialize() {
    YControl::Initialize();
    // The constructor leaves the values at their defaults; here they take on the generator's for
    // the first time.
    Refresh();
}

// Brings the buttons and the visible page in line with the generator's mode. The layout is left to
// the caller.
void YSignalGeneratorEditor::UpdateModeControls() {
    Mode mode = Mode::Normal;
    {
        const YMutexLocker lock(generator_->GetLock());
        // Copied into a local, so that the lock is free again before any control is touched.
        mode = generator_->mode;
    }
    modeGroup_ = int(mode);
    shapeButton_->Invalidate();
    harmonicsButton_->Invalidate();
    convertButton_->SetEnabled(mode == Mode::Normal);
    pages_->ShowPage(mode == Mode::Normal ? static_cast<YControl*>(shapePage_) : harmonicsPage_, false);
}

// Copies the generator into the editor and redraws. It reports no change, so a caller that has
// altered the generator has to fire the event itself.
void YSignalGeneratorEditor::Refresh() {
    {
        const YMutexLocker lock(generator_->GetLock());
        shapeValue_.Set(generator_->shape);
        envelopeDepthValue_.Set(generator_->envelopeDepth);
        stepDepthValue_.Set(generator_->steps.depth);
        smoothnessValue_.Set(generator_->smoothness);
        countValue_.Set(generator_->harmonics.count);
        // Read back from the value and not from the generator, so that the graphs use the same
        // count as the tracker shows.
        harmonicCount_ = countValue_.Get();
        magnitudes_ = generator_->harmonics.magnitudes;
        phases_ = generator_->harmonics.phases;
        // The waveform is renewed before the redraw below, which would otherwise show the old one.
        generator_->UpdateWaveform();
    }
    // Setting the values does not go through their controls, so these are told to redraw.
    for (YControlValue* control : valueControls_)
        control->Invalidate();
    countControl_->Invalidate();
    RebuildHarmonicAxis();
    UpdateModeControls();
    Invalidate();
}

// The last step of the change handlers. It takes the generator's lock itself, so they let go of
// theirs before calling it.
void YSignalGeneratorEditor::Rebuild() {
    {
        const YMutexLocker lock(generator_->GetLock());
        generator_->UpdateWaveform();
    }
    Invalidate();
    FireChangeEvent();
}

void YSignalGeneratorEditor::OnModeButton(Mode mode) {
    {
        const YMutexLocker lock(generator_->GetLock());
        generator_->mode = mode;
    }
    Rebuild();
    UpdateModeControls();
    // The other page is now shown and needs its place.
    UpdateLayout();
}

void YSignalGeneratorEditor::OnConvertToHarmonics() {
    {
        const YMutexLocker lock(generator_->GetLock());
        // A copy, because the analysis changes the very generator that the samples belong to.
        YWaveTable::Cycle cycle;
        std::ranges::copy(generator_->GetWaveTable().GetSamples(), cycle.begin());
        generator_->AnalyzeWaveform(cycle);
    }
    // The harmonics were made inside the generator, so the graphs' copies have to be read again.
    Refresh();
    UpdateLayout();
    FireChangeEvent();
}

// Writes all four values, whichever of them changed. The copies must therefore be current: had the
// generator been altered without a Refresh, touching one control would put the old numbers back
// into the others. The dialogs' handlers also call this, for the sake of the Rebuild at its end.
void YSignalGeneratorEditor::OnValueChange() {
    {
        const YMutexLocker lock(generator_->GetLock());
        generator_->shape = shapeValue_.Get();
        generator_->envelopeDepth = envelopeDepthValue_.Get();
        generator_->steps.depth = stepDepthValue_.Get();
        generator_->smoothness = smoothnessValue_.Get();
    }
    Rebuild();
}

// Both arrays are written, although an edit touches one item of one graph.
void YSignalGeneratorEditor::OnGraphChange() {
    {
        const YMutexLocker lock(generator_->GetLock());
        generator_->harmonics.magnitudes = magnitudes_;
        generator_->harmonics.phases = phases_;
    }
    Rebuild();
}

void YSignalGeneratorEditor::OnCountChange() {
    // Set first, since the graphs read this count through a pointer and the axis is built from it.
    harmonicCount_ = countValue_.Get();
    {
        const YMutexLocker lock(generator_->GetLock());
        generator_->harmonics.count = harmonicCount_;
    }
    RebuildHarmonicAxis();
    Rebuild();
}

void YSignalGeneratorEditor::RebuildHarmonicAxis() {
    // Both editors let go of the shared axis before its labels are deleted, and get it back once
    // it is complete.
    for (YGraphEditor* editor : {magnitudesEditor_, phasesEditor_})
        editor->SetAxisRenderer(YGraphAxis::X, nullptr);
    harmonicAxis_.DeleteLabels();
    // At least 1, or a count of 0 would divide by zero below.
    const int count = std::max(harmonicCount_, 1);
    // One label more than there are harmonics, as both ends get one: a count of 4 puts 0 to 4 at
    // 0, 0.25, 0.5, 0.75 and 1.
    for (int index = 0; index <= count; ++index)
        harmonicAxis_.AddLabel(double(index) / count, YString::FromInteger(index));
    for (YGraphEditor* editor : {magnitudesEditor_, phasesEditor_}) {
        editor->SetAxisRenderer(YGraphAxis::X, &harmonicAxis_);
        editor->Invalidate();
    }
}

void YSignalGeneratorEditor::OnRandomize(bool slightly) {
    {
        const YMutexLocker lock(generator_->GetLock());
        // The amount is a tenth for a slight change and 1 for a full one.
        generator_->Randomize(slightly ? 0.1 : 1.0);
        generator_->AnalyzeSamplePitch();
    }
    Refresh();
    FireChangeEvent();
}

void YSignalGeneratorEditor::OnEditCustomShape() {
    // The dialog edits the generator's envelope in place and is given the lock to do so.
    YEnvelopeEditor dialog(this, "signalenvelopeeditor", "Edit signal shape", generator_->envelope,
                           &generator_->GetLock());
    dialog.changeEvent.Add(this, [this] {
        OnValueChange();
        customShapeEvent.Post({this});
    });
    dialog.ShowModal(this);
    // Done however the dialog was closed, so that the waveform and the listeners follow the
    // envelope as it was left.
    Rebuild();
    customShapeEvent.Post({this});
}

void YSignalGeneratorEditor::OnEditStepSequencer() {
    // Closes the earlier window first. Assignment alone would build the new one while the old one
    // still existed.
    stepSequencerWindow_.reset();
    // The window is given the generator's own step count and values, not copies. It is not modal,
    // so it can stay open while the editor is used.
    stepSequencerWindow_ = std::make_unique<YStepSequencerEditor>(
        this, "StepSequencerEditor", TranslateString("Step sequencer"), generator_->steps.count,
        std::span(generator_->steps.values), generator_);
    stepSequencerWindow_->changeEvent.Add(this, [this] { OnValueChange(); });
    stepSequencerWindow_->stepEvent.Add(this, [this](const YOnItemParams<int>& params) {
        stepEvent.Post({this, params.item});
    });
    stepSequencerWindow_->stepTypeEvent.Add(this, [this](const YOnItemParams<int>& params) {
        stepTypeEvent.Post({this, params.item});
    });
    stepSequencerWindow_->ShowNonModal(this);
}

void YSignalGeneratorEditor::OnAdvanced() {
    advancedWindow_.reset();
    advancedWindow_ = std::make_unique<YSignalGeneratorEditorAdvanced>(*generator_, *this);
    advancedWindow_->changeEvent.Add(this, [this] { Rebuild(); });
    advancedWindow_->itemEvent.Add(this, [this](const YOnItemParams<int>& params) {
        // The tag holds two things: its parity picks the event and its half is the item. Tag 4
        // posts item 2 to the even event, tag 5 posts item 2 to the odd one.
        const int tag = params.item;
        (tag % 2 == 0 ? operationEvenItemEvent : operationOddItemEvent).Post({this, tag / 2});
        Rebuild();
    });
    advancedWindow_->ShowNonModal(this);
}

void YSignalGeneratorEditor::OnHarmonicsGenerator() {
    harmonicsGeneratorWindow_.reset();
    // No change event is connected here; the window is handed the editor itself.
    harmonicsGeneratorWindow_ =
        std::make_unique<YSignalGeneratorEditorHarmonicsGenerator>(*generator_, *this, valueControlKind_);
    harmonicsGeneratorWindow_->ShowNonModal(this);
}

// Picks a shape by its index, clamped to those there are. The value is set from code, so the
// redraw and valuesEvent, which a control's own change would bring, are done by hand.
void YSignalGeneratorEditor::SelectShape(int shape) {
    shapeValue_.Set(std::clamp(shape, 0, kGeneratorShapeCount - 1));
    OnValueChange();
    for (YControlValue* control : valueControls_)
        control->Invalidate();
    valuesEvent.Post({this});
}

void YSignalGeneratorEditor::ShowSignalTypeMenu() {
    signalTypeMenu_ = std::make_unique<YMenu>(this, "SignalTypeMenu");
    const YColor color = GetStyleColor(YStdColor::Shape);
    const double scale = GetStyle().ScaleX(100) / 100.0;
    // Each shape's index is also its menu result, which SelectShape takes as it is.
    for (int shape = 0; shape < kGeneratorShapeCount; ++shape)
        signalTypeMenu_->AddItem(YMenuItem::WithImage(TranslateString(kGeneratorShapeNames[shape]),
                                                      *DrawCyclePreview(YWaveShapes::GetShape(shape), color, scale),
                                                      shape));
    signalTypeMenu_->AddSeparator();
    signalTypeMenu_->AddItem(YMenuItem::WithDescription(
        TranslateString("Presets"), TranslateString("Shows preset manager window."), YStdIcon::List, kPresetsItem));
    signalTypeMenu_->AddItem(YMenuItem::WithDescription(TranslateString("Randomize"),
                                                        TranslateString("Generates random settings using presets."),
                                                        YStdIcon::Process, kRandomItem));
    // A dismissed menu changes nothing.
    if (signalTypeMenu_->ShowModal(this) != YModalValue::Ok)
        return;
    const int chosen = signalTypeMenu_->GetResultValue();
    if (chosen >= 0 && chosen < kPresetsItem)
        SelectShape(chosen);
    else if (chosen == kPresetsItem)
        OnPresetsButtonClick(*presets_, *this);
    else if (chosen == kRandomItem)
        presets_->LoadRandomPreset();
}

void YSignalGeneratorEditor::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    const YString* type = element.FindAttribute("type");
    if (!type)
        return;
    // Compared with the untranslated names, so a description works in any language.
    const auto* found = std::ranges::find_if(kGeneratorShapeNames, [&](const char* name) { return *type == name; });
    if (found == std::end(kGeneratorShapeNames))
        throw YException(FormatTranslated("Invalid caption type identifier to parse ({0}).", *type));
    const YMutexLocker lock(generator_->GetLock());
    // The position in the table is the shape: the third name gives 2. The copies and the waveform
    // are left for a later Refresh.
    generator_->shape = double(found - std::begin(kGeneratorShapeNames));
}

void YSignalGeneratorEditor::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    collector.SetAttribute("controlname", TranslateString("Signal-generator editor"));
    collector.SetAttribute(
        "control",
        TranslateString("Signal-generator is an incredible way to select a custom shape. Click the shape with the "
                        "right mouse button for a menu of predefined shapes. The main shape tracker combines two "
                        "adjacent shapes, custom shapes are drawn as envelopes, and the step sequencer adds a "
                        "sequence of steps. Smoothing rounds abrupt edges, and the advanced settings skew, halve and "
                        "transform the result."));
}

bool YSignalGeneratorEditor::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    const YMutexLocker lock(generator_->GetLock());
    // Stored for a caller's generator too, although LoadState restores none but the editor's own.
    generator_->Store(element.GetOrCreateSubItem("value"));
    return true;
}

void YSignalGeneratorEditor::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    // A plug-in's generator is part of its state, which the host restores; only one of the editor's own is loaded.
    if (!ownGenerator_)
        return;
    const YXMLItem* stored = element.FindSubItem("value");
    // With nothing stored, the generator is still loaded, from an empty element. The Refresh after
    // it fires no change event.
    generator_->Load(stored ? *stored : YXMLItem("value"));
    Refresh();
}
