/*
 * Builds the analyzer's panel and keeps its controls in step with the effect. The effect's atomic
 * mode and offset are the shared state: OnEdited writes the panel's copies to them, and Update
 * reads them back, which is how a value loaded by a host gets here. Both paths end in ApplyMode,
 * which clamps the values, hands scale and offset to the loudness rows and shows the axes that
 * match. It uses every row, axis and control, so the constructor has to create them all before
 * calling it.
 */
#include "plugins/YLoudnessAnalyzer/editor/YLoudnessAnalyzerMeters.h"
#include "plugins/YLoudnessAnalyzer/editor/YLoudnessAnalyzerEditor.h"

#include "editors/meters/YLevelMeterItem.h"
#include "editors/meters/YLoudnessMeterItem.h"
#include "editors/meters/YLoudnessRangeMeterItem.h"
#include "editors/meters/YMeterAxis.h"
#include "editors/meters/YMeterSession.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YTracker.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "values/YValueNumber.h"

#include <cmath>
#include <utility>

namespace {

using Effect = YLoudnessAnalyzerAudioEffectPlugin;

// This table and the two below are indexed by the effect's mode, so their order must follow kEBU9,
// kEBU18, kEBU27.
constexpr const char* kModeNames[] = {"EBU +9", "EBU +18", "EBU +27"};
constexpr YLoudnessBarItem::Scale kScales[] = {YLoudnessBarItem::kEBU9, YLoudnessBarItem::kEBU18,
                                               YLoudnessBarItem::kEBU27};
// The scales span 27, 54 and 81 LU, so each step cuts its scale into nine parts.
constexpr int kScaleSteps[] = {3, 6, 9};
constexpr int kMargin = 4;
/// Of each bar, in unscaled units: long bars read finely, and leave the frame's caption room for the product's name.
constexpr int kBarWidth = 430;

constexpr const char* kPanelHelp =
    "<name>Loudness analyzer</name> measures the peaks of each channel and the loudness of all of them together, "
    "after ITU-R BS.1770 and EBU R128, in LU above the reference level of -23 LUFS. Each bar reads out its value at "
    "its right: click a read-out to reset every meter, or hold Ctrl to reset that one alone.";
// Indexed by row, in the same order as kRowNames in the constructor.
constexpr const char* kRowHelps[] = {
    "<name>Momentary</name> loudness is measured over the last 0.4 seconds. The marker stands at its highest value.",
    "<name>Short-term</name> loudness is measured over the last 3 seconds. The marker stands at its highest value.",
    "<name>Integrated</name> loudness is that of everything since the last reset, with the quiet passages gated "
    "out, as EBU R128 asks for the loudness of a whole programme.",
    "<name>Range</name> shows how far the loudness of the programme varies, after EBU Tech 3342: the band runs from "
    "the quieter to the louder end of its 3-second loudness, and the read-out is its width in LU."};
constexpr YSize kSpacer{8, 8};

} // namespace

void CreateYLoudnessAnalyzerEditor(YEditorWindow& window, YContainer& client) {
    // The cast is unchecked: the window's plug-in must hold this very effect.
    auto& effect = static_cast<Effect&>(window.GetPlugin().GetEffect());
    client.SetClientLayoutControl(&client.Create<YLoudnessAnalyzerMeters>(effect));
}

YLoudnessAnalyzerMeters::YLoudnessAnalyzerMeters(YControl* parent, Effect& effect)
    : YMeterPanel(parent, "Meters", effect, Orientation::Rows), effect_(effect),
      meters_(OpenMetersFor(*this, effect.meters)) {
    SetHelp(kPanelHelp);
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);
    AddControls(AddLayout<YLayoutBottom>());
    YLayout& column = AddLayout<YLayoutVertical>();

    YMeterAxis& decibels = column.Create<YMeterAxis>("dB", *this, YMeterAxis::MakeDecibelScale());
    // Sample peak first, true peak second, because GetPeakRow indexes this array with its bool.
    peaks_[0] = &AddItem<YLevelMeterItem>(column, "Peak", meters_.peaks.samplePeak);
    peaks_[1] = &AddItem<YLevelMeterItem>(column, "True peak", meters_.peaks.truePeak);
    peaks_[0]->SetHelp(u"<name>Peak</name> shows the largest sample of each channel, in dB."_y);
    peaks_[1]->SetHelp(u"<name>True peak</name> shows the largest value of each channel between its samples too, "
                       u"found at four times 48 kHz after ITU-R BS.1770. It tells whether a converter may clip."_y);
    // The axis is created before the peak rows so that it stands above them, but it can be aligned
    // only now that a bar exists.
    decibels.AlignWith(peaks_[0]->GetBar(0));
    column.Create<YSpacer>("Spacer", kSpacer);

    static constexpr const char* kRowNames[] = {"Momentary", "Short-term", "Integrated", "Range"};
    for (int row = 0; row < kLoudnessRows; ++row) {
        // Each row gets an axis for every mode. Changing the mode then only switches their
        // visibility, and no control is created or deleted while the editor runs.
        for (int mode = 0; mode < kModeCount; ++mode) {
            const auto [minimum, maximum] = kScales[mode];
            scales_[row][mode] = &column.Create<YMeterAxis>(
                "dB", *this, YMeterAxis::MakeLoudnessScale(minimum, maximum, kScaleSteps[mode]));
        }
        // The first three rows each show a loudness meter; the last shows the range computer,
        // which needs an item type of its own.
        if (row < 3) {
            YLoudnessMeter* meters[] = {&meters_.momentary, &meters_.shortTerm, &meters_.integrated};
            loudness_[row] = &AddItem<YLoudnessMeterItem>(column, kRowNames[row], *meters[row]);
        } else {
            loudness_[row] = &AddItem<YLoudnessRangeMeterItem>(column, kRowNames[row], meters_.range);
        }
        loudness_[row]->SetHelp(kRowHelps[row]);
        for (YMeterAxis* scale : scales_[row])
            scale->AlignWith(loudness_[row]->GetBar(0));
        column.Create<YSpacer>("Spacer", kSpacer);
    }
    for (const YMeterItem* item : GetItems())
        for (int bar = 0; bar < item->GetBarCount(); ++bar)
            item->GetBar(bar).minimumClientSize.width = kBarWidth;
    // Since scalesMode_ starts at -1, this first call is certain to get past the early return and
    // hide the axes of the other two modes.
    ApplyMode();
    // The base version is named outright, as this class's own Update would run ApplyMode a second
    // time.
    YMeterPanel::Update();
}

void YLoudnessAnalyzerMeters::AddControls(YLayout& row) {
    modeSelector_ = &row.Create<YSelector>("Mode");
    for (const char* name : kModeNames)
        modeSelector_->AddEntry(YContent(name));
    // The selector is bound to mode_ itself, so OnEdited finds the new choice already there. The
    // member is still -1 at this point; ApplyMode gives it a valid value before the constructor
    // ends.
    modeSelector_->BindSelected(&mode_);
    modeSelector_->layoutRatio = {0, 0};
    modeSelector_->SetHelp(u"<name>Mode</name> controls current range. Check EBU standard reference for more "
                           u"information."_y);
    modeSelector_->changeEvent.Add(this, [this] { OnEdited(); });

    auto& label = row.Create<YStatic>("OffsetLabel", YContent(u"  Offset"_y));
    label.layoutRatio = {0, 0};
    // The number works on offset_ through the cell, just as the selector does on mode_, and its
    // range is the one that loading and ApplyMode clamp to.
    auto value = std::make_unique<YValueNumber<double>>(YValueCell<double>(&offset_), -Effect::kLargestOffset,
                                                        Effect::kLargestOffset);
    value->SetDefaultNumber(0);
    value->SetSteps(0.08, 0.8);
    value->SetFormat(u"{0.1} LU"_y);
    offsetSlider_ = &row.Create<YTracker>("Offset", std::move(value));
    offsetSlider_->minimumClientSize = {160, 0};
    offsetSlider_->layoutRatio = {0, 0};
    offsetSlider_->SetHelp(u"<name>Offset</name> lets you move all loudness values up or down and adjust to different "
                           u"standards, such as K-System."_y);
    offsetSlider_->changeEvent.Add(this, [this] { OnEdited(); });
}

// Runs after a control has written to mode_ or offset_. The effect gets both values before it is
// notified, so whatever reacts to the notice reads the new ones.
void YLoudnessAnalyzerMeters::OnEdited() {
    effect_.mode = mode_;
    effect_.offset = offset_;
    effect_.NotifyChangedAndUpdate();
    ApplyMode();
}

void YLoudnessAnalyzerMeters::Update() {
    if (effect_.mode != mode_ || effect_.offset != offset_)
        for (const YMeterItem* item : GetItems())
            for (int bar = 0; bar < item->GetBarCount(); ++bar)
                item->GetBar(bar).minimumClientSize.width = kBarWidth;
    ApplyMode();
    YMeterPanel::Update();
}

void YLoudnessAnalyzerMeters::ApplyMode() {
    // A host's thread only stores these; they reach the controls here.
    mode_ = std::clamp<int>(effect_.mode, Effect::kEBU9, Effect::kEBU27);
    offset_ = std::clamp<double>(effect_.offset, -Effect::kLargestOffset, Effect::kLargestOffset);
    if (effect_.mode != mode_ || effect_.offset != offset_) {
        effect_.mode = mode_;
        effect_.offset = offset_;
    }
    // Both controls display members that were assigned above without their knowledge, so they have
    // to be told to repaint.
    modeSelector_->Invalidate();
    offsetSlider_->Invalidate();
    for (YLoudnessBarItem* row : loudness_) {
        // The clamped mode_ is a valid index here, even if the effect held a number outside the
        // enum.
        row->SetScale(kScales[mode_]);
        row->SetOffset(offset_);
    }
    // Only another mode shows other scales.
    if (std::exchange(scalesMode_, mode_) == mode_)
        return;
    for (const auto& scales : scales_)
        for (int mode = 0; mode < kModeCount; ++mode)
            scales[mode]->SetVisible(mode == mode_);
    // The visible axes have changed, so the rows need laying out again. A panel that is not live
    // yet, as it may be during construction, skips this.
    if (IsLive())
        GetRoot().UpdateLayout();
}
