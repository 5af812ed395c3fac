#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "dsp/spectrum/YSampleRing.h"
#include "dsp/spectrum/YSonogramCapture.h"
#include "dsp/spectrum/YSpectralAnalyzerSettings.h"

#include <list>

class YXMLItem;

/// The spectrum analyzer that an effect embeds: the engine with its settings, the routing of channels to its inputs,
/// and the prefiltering curve. YSpectrumDisplay turns its results into curves to draw.
///
/// Processing never reads `settings`, only what ApplySettings took from them: call it after every change. Where
/// several threads touch the settings, they hold the settings lock.
class YSpectralAnalyzerAdvanced : public YSpectralAnalyzer {
public:
    using Kind = YSpectrumCombiner::Kind;

    /// A copied spectrum travels on the clipboard in this format, as a document with this root.
    static constexpr const char* kClipboardFormat = "YAnalyzerResults";
    static constexpr const char* kClipboardRoot = "YAnalyzerSpectrum";

    explicit YSpectralAnalyzerAdvanced(int pointCount = 1024);

    YSpectralAnalyzerSettings settings;

    /// The owning effect's lock, or none. It is taken before the engine's.
    void SetSettingsLock(YSynchronizer* lock) { settingsLock_ = lock; }
    YSynchronizer* GetSettingsLock() const { return settingsLock_; }
    /// After loading, call ApplySettings.
    void StoreSettings(YStoreContext& context);

    /// With `rebuild` the inputs follow the settings too (kinds, averaging, overlap, channel mode), which drops the
    /// frames under way; a new rate or FFT size, and switching on, always do that.
    void ApplySettings(double hostRate, bool rebuild);
    /// At the rate last given.
    void ApplySettings(bool rebuild);
    /// Clears every average and maximum.
    void ResetResults();

    /// Nothing is analysed while there is no display.
    void SetDisplayAttached(bool attached) { displayAttached_ = attached; }

    // For the audio thread, as of the last ApplySettings.

    /// Whether the spectrum or the sonogram is on and has a display.
    bool IsActive() const { return displayAttached_ && enabled_; }
    bool UsesSideChain() const { return useSideChain_; }
    bool IsBeforeEffect() const { return pre_; }
    bool IsEnabledWhenHidden() const { return enableWhenHidden_; }
    void Process(const float* const* channels, int channelCount, int count);
    void ProcessSilence(int count);

    /// With it, Process and ProcessSilence only queue the main inputs' samples, without a lock, and the reading thread
    /// analyses them in DeliverPending: the audio thread then costs little more than with the analyzer off, and never
    /// waits for a drawing. Set it before processing starts. YSpectrumDisplay delivers before each drawing.
    void SetDeferredAnalysis(bool deferred) { deferred_ = deferred; }
    /// Analyses what the audio thread has queued; nothing without deferred analysis.
    void DeliverPending();

    /// The second input has the right channel in the mode LeftAndRight.
    YSpectralInput& GetInput(int index) { return index == 0 ? first_ : second_; }
    bool UsesSecondInput() const { return channelMode_ == YSpectralAnalyzerChannelMode::LeftAndRight; }
    /// A further input that the owner feeds itself, with one kind of result or all. It starts with the next rebuild.
    YSpectralInput& AddInput(std::optional<Kind> kind = {});
    YSonogramCapture& GetSonogram() { return sonogram_; }

    /// Weights a spectrum by the prefiltering curve.
    void ApplyPrefiltering(std::span<float> points) const;

    /// Puts the first input's result of that kind, or of the first kind shown, into the document's binary data.
    /// Answers false when that graph is off.
    bool CopyComparison(YXMLItem& document, std::optional<Kind> kind = {});
    /// Shows a copied spectrum as the comparison.
    void PasteComparison(const YXMLItem& document);

private:
    struct ExtraInput {
        ExtraInput(YSpectralAnalyzer& engine, std::optional<Kind> onlyKind) : input(engine), kind(onlyKind) {}

        YSpectralInput input;
        std::optional<Kind> kind;
    };

    bool IsFeeding() const { return IsActive() && !frozen_; }
    void FeedMix(const float* const* channels, int channelCount, int count);
    /// At once, or through the queue.
    void Feed(YSpectralInput& input, const float* samples, int count);
    void UpdatePrefiltering();
    void ConfigureInputs();

    YSynchronizer* settingsLock_ = nullptr;
    YRelaxed<bool> displayAttached_, enabled_, frozen_, useSideChain_, pre_, enableWhenHidden_ = true;
    YRelaxed<YSpectralAnalyzerChannelMode> channelMode_ = YSpectralAnalyzerChannelMode::Mix;

    YSpectralInput first_{*this}, second_{*this};
    bool deferred_ = false;
    /// A third of a second at the highest rate, and more at any other; a display empties them 20 times a second.
    YSampleRing firstQueue_{65536}, secondQueue_{65536};
    std::vector<float> delivery_ = std::vector<float>(4096);
    std::list<ExtraInput> extraInputs_;
    YSonogramCapture sonogram_{*this};

    bool prefiltering_ = false;
    YEnvelopeComputer prefilteringComputer_;
    std::vector<float> prefilteringGains_;
};
