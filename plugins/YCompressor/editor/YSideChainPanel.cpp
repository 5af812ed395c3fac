/*
 * Shows the side-chain's settings in controls that share one copy, shown_. An edit goes from the
 * control into shown_, and Write carries it to the effect, which is then notified. In the other
 * direction, the timer compares the effect's settings with shown_ and takes over what differs.
 * Both ways end in Show, which brings the panel and its controls into line with the copy.
 */
#include "plugins/YCompressor/editor/YSideChainPanel.h"

#include "base/text/YTranslation.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugins/YCompressor/YCompressorAudioEffectPlugin.h"
#include "values/YValueUnits.h"

// Read uses effect_, so effect_ has to stay declared before shown_: members are initialised in the
// order of their declaration.
YSideChainPanel::YSideChainPanel(YControl* parent, YCompressorAudioEffectPlugin& effect)
    : YPanel(parent, "sidechain"), effect_(effect), shown_(Read()) {
    SetCaption(TranslateString(u"Side-chain"_y));
    collapsable = true;
    SetHelp(TranslateString(
        u"<name>Side-chain panel</name> provides filtering original signal for RMS detection. It is useful when you "
        "want to remove high volume peaks of some frequency content. For example de-essing typically reduces \"s\" "
        "sound contained in about 2.5kHz and above, which is often far louder than the rest of recorded voice signal. "
        "Note that since filtered signal is typically lower in amplitude, volume maximization is not recommended, "
        "since it may increase the volume much more than necessary."_y));

    auto& enable =
        AddOwnedObject(std::make_unique<YCaptionButton>(u"enabled"_y, YStdIcon::Enable, true, &shown_.enabled));
    enable.help = TranslateString(u"<name><img icon=enable> button</name> enables or disables the side-chain."_y);
    enable.itemEvent.Add(this, &YSideChainPanel::Write);
    auto& play =
        AddOwnedObject(std::make_unique<YCaptionButton>(u"SideChainPlay"_y, YStdIcon::Play, true, &shown_.play));
    play.help = TranslateString(
        u"<name><img icon=play> button</name> toggles playback of the filtered signal instead of real effect output."_y);
    play.itemEvent.Add(this, &YSideChainPanel::Write);

    using Chain = YCompressorSideChain;
    for (const auto& [label, id, frequency] :
         {std::tuple{"High-pass", "highpass", &shown_.highPass}, std::tuple{"Low-pass", "lowpass", &shown_.lowPass}}) {
        auto& tracker = Create<YTracker>(
            id, std::make_unique<YValueFrequency>(frequency, Chain::kLowestFrequency, Chain::kHighestFrequency));
        tracker.changeEvent.Add(this, &YSideChainPanel::Write);
        AddLabeledControl(TranslateString(label), tracker);
    }
    SetCollapsed(!shown_.enabled);
    StartTimer(kRefreshMilliseconds);
}

// Copies all four settings under one lock, so that they belong together.
YSideChainPanel::Settings YSideChainPanel::Read() const {
    const YMutexLocker locker(effect_.Lock());
    const YCompressorSideChain& chain = effect_.SideChain();
    return {chain.enabled, chain.play, chain.highPassFrequency, chain.lowPassFrequency};
}

void YSideChainPanel::Write() {
    {
        const YMutexLocker locker(effect_.Lock());
        YCompressorSideChain& chain = effect_.SideChain();
        chain.enabled = shown_.enabled;
        chain.play = shown_.play;
        chain.highPassFrequency = shown_.highPass;
        chain.lowPassFrequency = shown_.lowPass;
    }
    // Comes after the lock's scope has ended, when all four settings are in place, so that one
    // update covers them.
    effect_.NotifyChangedAndUpdate();
    Show();
}

void YSideChainPanel::Show() {
    UpdateCaptionBar();
    // Equal means out of step: an enabled side-chain has its panel open, a disabled one has it
    // collapsed. Collapsing it by hand therefore lasts only until the next Show.
    if (IsCollapsed() == shown_.enabled)
        SetCollapsed(!shown_.enabled);
    Invalidate();
    // The controls point into shown_ and are not told when the timer changes it, so each is
    // repainted.
    for (const auto& child : GetChildren())
        child->Invalidate();
}

void YSideChainPanel::OnTimer() {
    // After Write both sides agree, so the panel's own edits cause no second refresh here.
    if (const Settings present = Read(); present != shown_) {
        // Assigned in place, because the controls hold pointers to its members.
        shown_ = present;
        Show();
    }
}
