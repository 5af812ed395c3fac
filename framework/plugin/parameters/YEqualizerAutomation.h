#pragma once

#include "dsp/equalizer/YEqualizerBase.h"
#include "plugin/parameters/YAutomationAdapter.h"

/// The host parameters of an equalizer's bands, seven to a band. The values stay in the bands.
class YEqualizerAutomation final : public YAutomationAdapter {
public:
    /// A band's parameters, in the host's order. The host's "Q" is the band's width.
    enum Field { kEnable, kFrequency, kGain, kQ, kType, kHarmonics, kHarmonicsSemitones, kFieldCount };

    /// `onChanged` runs after a write that the effect has yet to hear of, on the writer's thread and under the lock.
    YEqualizerAutomation(YEqualizerBase& equalizer, std::function<void()> onChanged);

    void SetValue(int index, double value, bool noNotify) override;
    double GetValue(int index) const override;
    YString GetName(int index) const override;
    YString GetValueText(int index) const override;
    YString GetValueTextFrom01(int index, double value) const override;
    double ParseValueText(int index, const YString& text) const override;
    bool IsInterpolated(int index) const override;
    YParameterType GetType(int index) const override;
    int GetStepCount(int index) const override;

    /// For an editor that has changed a band: reports those of its fields that differ from what the host knows.
    /// Takes the equalizer's lock, and calls the host without it.
    void SendChangedRange(int band, Field first = kEnable, Field last = kHarmonicsSemitones);
    /// After a change of all bands that the host learns of in another way, such as loading.
    void MarkAllAsKnown();

private:
    static constexpr int kCount = YEqualizerBase::kBandCount * kFieldCount;

    YEqualizerBase& equalizer_;
    std::function<void()> onChanged_;
    std::array<double, kCount> knownToHost_{};
};
