/*
 * Polls the effect on a timer and turns its latest reading into markup for the control to show.
 * Update builds the text afresh at each tick but replaces the content only where it differs from
 * the text kept from last time, so a steady reading costs no redraw.
 */
#include "plugins/YTuner/editor/YTunerDisplay.h"

#include "base/text/YFormatter.h"

YTunerDisplay::YTunerDisplay(YControl* parent, const YString& id, YTunerAudioEffectPlugin& effect)
    : YStatic(parent, id), effect_(effect) {
    minimumClientSize = {300, 160};
    layoutRatio = {100, 100};
    SetHelp(u"<name>Tuner</name> shows the note nearest to the pitch of the first channel, and how far the pitch lies "
            u"from it in cents: the needle stands in the middle when the note is in tune. Under it are the frequency "
            u"and the last notes played in tune. <name>Base frequency</name> sets the pitch of the middle A."_y);
}

void YTunerDisplay::Initialize() {
    YStatic::Initialize();
    if (!IsTimerRunning())
        StartTimer(kRefreshMilliseconds);
}

YString YTunerDisplay::MakeMarkup(const YTunerAudioEffectPlugin::Reading& reading,
                                  const std::vector<YString>& history) {
    YString notes;
    for (const YString& note : history)
        notes += (notes.IsEmpty() ? YString() : u" "_y) + note;
    // The cents go in twice: {3} places the needle and {1+} is the signed figure beneath it, so -8
    // gives both value=-8 and -8 cents.
    return Format(
        u"<center><l4>{0}</l4><indicator width=100% height=32 value={3} min=-100 max=100 color=550000EE />"
        u"<p><tr><td width=50%><l1> {1+} cents</l1></td><td width=50%><l1>{2.1} Hz</l1></td></tr><p>... {4}"_y,
        reading.noteName, reading.cents, reading.frequency, reading.cents, notes);
}

void YTunerDisplay::Update() {
    const std::optional<YTunerAudioEffectPlugin::Reading> reading = effect_.TakeReading();
    if (!reading)
        return;
    // TakeReading has to come before GetNoteHistory, since it may add the very note it returns to
    // the history.
    YString markup = MakeMarkup(*reading, effect_.GetNoteHistory());
    if (markup == markup_)
        return;
    markup_ = std::move(markup);
    SetContent(YContent::FromMarkup(markup_));
    Invalidate();
}
