#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "plugins/YCompressor/YCompressorCurve.h"
#include "plugins/YCompressor/YCompressorDetector.h"
#include "plugins/YCompressor/YCompressorSideChain.h"

/// A feed-forward RMS compressor with three knees or a drawn curve. The threshold, the drawn curve and the meters are
/// on the shape scale, where s stands for the amplitude s squared.
class YCompressorAudioEffectPlugin final : public YAudioEffectPlugin {
public:
    enum {
        kGain,
        kOutputGain,
        kAttack,
        kRelease,
        kRMSLength,
        kThreshold,
        kRatio,
        kKneeMode,
        kKneeSize,
        kLinkChannels,
        kMaximize,
        kCustomShape,
    };

    /// What the editor shows.
    struct Readings {
        YCompressorCurve curve;
        /// The detectors' amplitudes; linked channels have one.
        std::array<double, kMaxChannels> levels{};
        int levelCount = 0;
        /// Bar positions, 0..1. The output is measured only while an editor is open.
        double output = 0, outputHold = 0;
        /// Where the bar that hangs from 1 ends; above 1 there is none.
        double gainReduction = 2;
    };

    YCompressorAudioEffectPlugin();

    void InitProcessing() override;
    void Update() override;
    void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) override;
    void ProcessSilence(int count) override;
    void StoreCustom(YStoreContext& context) override;

    /// Takes the lock.
    Readings GetReadings();
    // An editor changes these two under the lock, and then calls `NotifyChangedAndUpdate`.
    /// While it is not in use and an editor is open, `Update` makes it the hard curve, for drawing to start from.
    YEnvelope& CustomShape() { return shape_; }
    YCompressorSideChain& SideChain() { return sideChain_; }

private:
    void UpdateCurve();
    void ResetCustomShape();
    void CopyCurveToCustomShape();
    void ConvertOldRatio();
    std::span<YCompressorDetector> GetDetectors();
    /// Without the input, output and make-up gains.
    double GetGain(double level);
    /// One detector listens to all of `sources`, and sets the gain of as many channels. Without outputs it only
    /// listens.
    void Compress(YCompressorDetector& detector, std::span<const float* const> sources, const float* const* inputs,
                  float* const* outputs, int count);
    void FeedLevelMeters(double peak, int count);

    std::array<YCompressorDetector, kMaxChannels> detectors_;
    YCompressorSideChain sideChain_;
    YCompressorCurve curve_;
    YEnvelope shape_;
    YEnvelopeComputer shapeComputer_;
    double inputGain_ = 1, totalGain_ = 1;
    bool plainGain_ = true, customShape_ = false, linked_ = true;
    /// Squared output peaks, which fall quickly and slowly.
    double outputPower_ = 0, heldPower_ = 0;
};
