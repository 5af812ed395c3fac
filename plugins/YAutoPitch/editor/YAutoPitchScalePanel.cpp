/*
 * Shows the scale and the live tuning, and turns clicks into changes of the scale. The panel keeps
 * its own copies of the notes and the type, which its controls work on; Update brings them in line
 * with the effect, so changes made elsewhere show up too. A click goes the other way: the copy is
 * written to the scale under the effect's lock, the lock is released, and only then is the host
 * told.
 */
#include "plugins/YAutoPitch/editor/YAutoPitchScalePanel.h"

#include "base/text/YFormatter.h"
#include "base/text/YNoteNames.h"
#include "dsp/pitch/YAutoTuner.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/displays/YPiano.h"
#include "gui/toolkit/values/YSelector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargestDeviation = 50;

// Rounds to the nearest cent and limits it to 50 either way: 57.3 against 57 gives 30, and a whole
// semitone below gives -50. With floor, halves go up below zero too, so -12.5 becomes -12.
int Cents(double note, int target) {
    return std::clamp(int(std::floor(100 * (note - target) + 0.5)), -kLargestDeviation, kLargestDeviation);
}

} // namespace

YAutoPitchScalePanel::YAutoPitchScalePanel(YControl* parent, const YString& id, YAutoPitchAudioEffectPlugin& effect)
    : YContainer(parent, id), effect_(effect), scale_(effect.Scale()) {
    auto& panel = AddLayout<YLayoutTop>().Create<YPanel>("Scale");
    panel.SetCaption(u"Scale"_y, YCaptionType::Normal);
    panel.SetHelp(u"<name>Scale panel</name> contains configuration for current song's scale. The plugin will then "
                  u"allow only enabled notes to be played. You can either manually set the notes to play using the "
                  u"piano keyboard on the left, or use the predefined set of basic scales. Default scale is "
                  u"chromatic, which allows all 12 semitones to be played. Note that you can automate each "
                  u"semitone."_y);
    panel.layoutRatio = {100, 0};
    auto reset = std::make_unique<YCaptionButton>("Reset", YContent(u"Reset"_y));
    reset->help = u"<name>Reset button</name> restores the original chromatic scale."_y;
    reset->itemEvent.Add(this, [this] { ResetScale(); });
    panel.AddOwnedObject(std::move(reset));

    piano_ = &panel.AddLayout<YLayoutLeft>().Create<YPiano>("piano");
    piano_->octaveCount = 1;
    piano_->fillWidth = false;
    piano_->octaveLabels = {u" "_y};
    // The piano works on these arrays themselves: a click changes marked_, which OnPianoClick
    // reads, and after a change of lit_ a repaint is enough.
    piano_->markedKeys = marked_;
    piano_->highlightedKeys = lit_;
    piano_->selectionColor = YStdColor::Green;
    piano_->highlightColor = YStdColor::Red;
    piano_->SetScrollControlsVisible(false);
    piano_->layoutRatio = {0, 100};
    piano_->clickEvent.Add(this, [this] { OnPianoClick(); });

    auto& roots = panel.AddLayout<YLayoutTop>();
    for (int note = 0; note < YAutoPitchScale::kNoteCount; ++note) {
        YButton& button = roots.Create<YButton>(kNoteNames[note], YContent(kNoteNames[note]));
        button.minimumClientSize = {0, 28};
        button.SetFont(YStdFont::Large1);
        button.SetTag(0, note);
        button.SetHelp(u"<name>Root</name> sets the scale of the chosen type on this note."_y);
        button.clickEvent.Add(this, [this, note] { ChooseRoot(note); });
        rootButtons_[note] = &button;
    }
    typeSelector_ = &panel.AddLayout<YLayoutTop>().Create<YSelector>("ScaleType");
    for (const char* name : YAutoPitchScale::kTypeNames)
        typeSelector_->AddEntry(YContent(name));
    typeSelector_->BindSelected(&type_);
    typeSelector_->SetFont(YStdFont::Bold);
    typeSelector_->minimumClientSize = {0, 24};
    typeSelector_->SetHelp(u"<name>Scale type</name> is the scale that a root button sets."_y);
    // Choosing a type changes no notes until a root button is pressed. It must still reach the
    // scale at once, since the next ShowScale would otherwise put the old type back.
    typeSelector_->changeEvent.Add(this, [this] {
        const YMutexLocker locker(effect_.Lock());
        scale_.type = type_;
    });

    indicator_ = &AddLayout<YLayoutTop>().Create<YStatic>("Log");
    indicator_->minimumClientSize = {300, 60};
    indicator_->layoutRatio = {100, 100};
    indicator_->SetHelp(u"<name>Tuning indicator</name> displays how closely the input and output are in tune. On the "
                        u"left you can see the note chosen to be the best for actual input. <value>Red bar</value> "
                        u"shows the tuning of the input. <value>Green bar</value> shows the same thing for the output, "
                        u"hence in most cases this will be smaller than the red bar, since the output will be more in "
                        u"tune than the input."_y);
    Update();
}

void YAutoPitchScalePanel::Initialize() {
    YContainer::Initialize();
    // A timer that already runs is left alone, so a repeated call does not start its interval
    // over.
    if (!IsTimerRunning())
        StartTimer(kRefreshMilliseconds);
}

YString YAutoPitchScalePanel::MakeIndicatorMarkup(const YAutoPitchAudioEffectPlugin::Tuning& tuning) {
    const int note = tuning.nearest;
    // A negative note means that nothing is aimed at: the name is empty and both bars rest at 0.
    // For note 57, 57 % 12 is 9, which names A; an input of 57.3 and an output of 57.1 then give
    // bars of 30 and 10.
    const bool known = note >= 0;
    return Format(u"<tr><td width=40 valign=center><center><l3>{0}</l3></center></td><td><indicator width=100% "
                  u"height=24 value={1} min=-100 max=100 color=550000EE /><tr height=6></tr><indicator width=100% "
                  u"height=24 value={2} min=-100 max=100 color=005500EE />"_y,
                  known ? YString(kNoteNames[note % YAutoPitchScale::kNoteCount]) : YString(),
                  known ? Cents(tuning.input, note) : 0, known ? Cents(tuning.output, note) : 0);
}

void YAutoPitchScalePanel::Update() {
    const YAutoPitchAudioEffectPlugin::Tuning tuning = effect_.GetTuning();
    // The markup holds whole cents, so smaller movements give the same text and cost no new
    // content.
    if (YString markup = MakeIndicatorMarkup(tuning); markup != markup_) {
        markup_ = std::move(markup);
        indicator_->SetContent(YContent::FromMarkup(markup_));
        indicator_->Invalidate();
    }
    // The piano has one octave, so a note lights its key whatever octave it lies in.
    std::array<uint8_t, YAutoPitchScale::kNoteCount> lit{};
    if (tuning.nearest >= 0)
        lit[tuning.nearest % YAutoPitchScale::kNoteCount] = 1;
    if (lit != lit_) {
        lit_ = lit;
        piano_->Invalidate();
    }
    ShowScale();
}

void YAutoPitchScalePanel::ShowScale() {
    std::array<uint8_t, YAutoPitchScale::kNoteCount> marked;
    int type;
    {
        // Only the copying happens under the lock; comparing and repainting wait until it is free.
        const YMutexLocker locker(effect_.Lock());
        std::ranges::copy(scale_.notes, marked.begin());
        type = scale_.type;
    }
    if (marked != marked_) {
        marked_ = marked;
        piano_->Invalidate();
    }
    if (type != type_) {
        type_ = type;
        typeSelector_->Invalidate();
    }
}

void YAutoPitchScalePanel::OnPianoClick() {
    {
        // The piano has already changed marked_, and all twelve notes are copied, whichever key
        // was clicked.
        const YMutexLocker locker(effect_.Lock());
        std::ranges::copy(marked_, scale_.notes.begin());
    }
    // Called after the block, because it takes the lock itself and must reach the host without it.
    ReportScaleChange();
}

void YAutoPitchScalePanel::ChooseRoot(int note) {
    {
        const YMutexLocker locker(effect_.Lock());
        // The type on display counts, even if the scale's own has changed since the last refresh.
        scale_.type = type_;
        scale_.ApplyType(note);
    }
    ReportScaleChange();
    // The root and type are stored with the state, beside the notes.
    effect_.NotifyChangedAndUpdate();
}

void YAutoPitchScalePanel::ResetScale() {
    {
        const YMutexLocker locker(effect_.Lock());
        // All twelve notes on make the chromatic scale.
        scale_.notes.fill(true);
    }
    ReportScaleChange();
    effect_.ResetProcessors();
}

void YAutoPitchScalePanel::ReportScaleChange() {
    scale_.ReportScaleChange(effect_.Lock());
    // Shows the result at once, rather than at the next refresh.
    ShowScale();
}
