/*
 * Connects the stored settings, the audio and the spectral inputs. ApplySettings carries the
 * settings into the engine, the prefilter curve and, where needed, the inputs. Process picks or
 * mixes channels and feeds first_ and second_, either directly or, when deferred_, through two
 * queues that DeliverPending empties later. Code that needs both locks takes settingsLock_ before
 * the engine's lock, and this order has to be kept to avoid a deadlock.
 */
#include "dsp/spectrum/YSpectralAnalyzerAdvanced.h"

#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LogarithmKernels.h"

#include <algorithm>
#include <numbers>

YSpectralAnalyzerAdvanced::YSpectralAnalyzerAdvanced(int pointCount)
    : YSpectralAnalyzer(pointCount), settings(pointCount), prefilteringGains_(pointCount) {
    // The sonogram follows the first input alone, so with LeftAndRight it shows the left channel.
    sonogram_.ListenTo(first_);
}

// Touches the settings only. After a context that loads, ApplySettings has to run before the
// engine follows.
void YSpectralAnalyzerAdvanced::StoreSettings(YStoreContext& context) {
    const YMutexLocker locker(settingsLock_);
    settings.Store(context);
}

void YSpectralAnalyzerAdvanced::ApplySettings(bool rebuild) {
    const YMutexLocker settingsLocker(settingsLock_), engineLocker(GetLock());
    // Uses the rate of the last setup, or the default of 44100 Hz if there has been none. The
    // overload takes both locks again, which relies on their being re-entrant.
    ApplySettings(GetHostRate(), rebuild);
}

void YSpectralAnalyzerAdvanced::ApplySettings(double hostRate, bool rebuild) {
    // Written as a negation so that NaN is refused too.
    if (!(hostRate > 0))
        return;
    const YMutexLocker settingsLocker(settingsLock_), engineLocker(GetLock());
    const bool resized = Initialize({.hostRate = hostRate,
                                     .fftSize = settings.GetFFTSize(),
                                     .windowType = settings.windowType,
                                     .timeResolution = settings.timeResolution,
                                     .peakDetection = settings.peakDetection,
                                     .peakThreshold = settings.peakDetectionThreshold});
    UpdatePrefiltering();
    const bool enabled = settings.enabled || settings.sonogramEnabled;
    // Configuring drops queued samples, so it happens only when needed. A change of averaging
    // time, overlap, graphs or channel mode alone does not get through unless the caller passes
    // `rebuild`.
    if (rebuild || resized || enabled != enabled_)
        ConfigureInputs();

    // Stored after the comparison above, which needs the previous state.
    enabled_ = enabled;
    frozen_ = settings.freeze;
    useSideChain_ = settings.useSideChain;
    pre_ = settings.pre;
    enableWhenHidden_ = settings.enableWhenHidden;
    sonogram_.SetDeharmonize(settings.deharmonize);
}

void YSpectralAnalyzerAdvanced::UpdatePrefiltering() {
    const YEnvelope& envelope = settings.prefiltering;
    // The curve weights what the spectrum shows; while only the sonogram runs, it is left alone.
    prefiltering_ = settings.enabled && settings.prefilteringDepth > 0 && !envelope.AllValuesEqual(0);
    if (!prefiltering_)
        return;
    prefilteringComputer_.Compute(envelope);
    // One step per display point, starting at minX; maxX itself is not reached.
    prefilteringComputer_.Render(prefilteringGains_, envelope.minX, (envelope.maxX - envelope.minX) / GetPointCount());
    // Turns decibels into the exponent of a linear gain. A curve value of 6 at depth 1 gives
    // exp(-6 * 0.1151), about 0.5: positive values attenuate.
    const double nepersPerDecibel = std::numbers::ln10 / 20;
    ScaleFloatsInPlace(prefilteringGains_.data(), GetPointCount(),
                       static_cast<float>(-settings.prefilteringDepth * nepersPerDecibel));
    ExpFloats(prefilteringGains_.data(), GetPointCount());
}

void YSpectralAnalyzerAdvanced::ConfigureInputs() {
    // What was queued for the frames under way goes with them.
    firstQueue_.DropPending();
    secondQueue_.DropPending();
    YSpectralInput::Configuration configuration{.averagingTime = settings.averageLength,
                                                .overlap = settings.GetOverlap(),
                                                .superResolution = settings.superResolution};
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        configuration.wanted[kind] = settings.enabled && settings.graphs[kind].enabled;
    // The sonogram reads the average, so it has to be computed even when its graph is switched
    // off.
    configuration.wanted[static_cast<int>(Kind::Average)] |= settings.sonogramEnabled;

    channelMode_ = settings.channelMode;
    // While both are off, the two main inputs keep their old configuration. Switching either on
    // changes `enabled`, which brings ApplySettings back here.
    if (settings.enabled || settings.sonogramEnabled) {
        first_.Configure(configuration);
        second_.Configure(UsesSecondInput() ? configuration : YSpectralInput::Configuration());
    }
    // Extra inputs share the averaging, overlap and resolution, but not the choice of graphs: each
    // gets the kind it was added for, or all kinds if none was named, even while the display is
    // off.
    for (ExtraInput& extra : extraInputs_) {
        for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
            configuration.wanted[kind] = !extra.kind || extra.kind == static_cast<Kind>(kind);
        extra.input.Configure(configuration);
    }
}

void YSpectralAnalyzerAdvanced::ResetResults() {
    const YMutexLocker locker(GetLock());
    first_.ResetResults();
    second_.ResetResults();
    for (ExtraInput& extra : extraInputs_)
        extra.input.ResetResults();
}

// ConfigureInputs reaches the new input on its next run, for instance through ApplySettings with
// `rebuild`.
YSpectralInput& YSpectralAnalyzerAdvanced::AddInput(std::optional<Kind> kind) {
    const YMutexLocker locker(GetLock());
    return extraInputs_.emplace_back(*this, kind).input;
}

void YSpectralAnalyzerAdvanced::Process(const float* const* channels, int channelCount, int count) {
    using enum YSpectralAnalyzerChannelMode;
    if (!IsFeeding() || channelCount < 1)
        return;
    // A single channel is taken as Left whatever the mode, so channels[1] is not read when it does
    // not exist. Extra inputs are not fed here.
    switch (channelCount == 1 ? Left : channelMode_.Get()) {
    case Left: Feed(first_, channels[0], count); break;
    case Right: Feed(first_, channels[1], count); break;
    case Mix: FeedMix(channels, channelCount, count); break;
    case LeftAndRight:
        Feed(first_, channels[0], count);
        Feed(second_, channels[1], count);
        break;
    }
}

// Only for first_ and second_: when deferred, any other input would end up in the second queue.
// What does not fit in a queue is dropped.
void YSpectralAnalyzerAdvanced::Feed(YSpectralInput& input, const float* samples, int count) {
    if (!deferred_)
        input.Feed(samples, count);
    else
        (&input == &first_ ? firstQueue_ : secondQueue_).Write(samples, std::size_t(count));
}

// Averages all channels, so four count 0.25 each. Needs at least two, which Process ensures by
// treating one channel as Left. Working in chunks keeps the buffer on the stack: 2500 samples go
// out as 1024, 1024 and 452.
void YSpectralAnalyzerAdvanced::FeedMix(const float* const* channels, int channelCount, int count) {
    constexpr int kChunkLength = 1024;
    const float weight = 1.0f / static_cast<float>(channelCount);
    float mix[kChunkLength];
    for (int offset = 0; offset < count; offset += kChunkLength) {
        const int length = std::min(count - offset, kChunkLength);
        WeightedSumFloats(mix, channels[0] + offset, weight, channels[1] + offset, weight, length);
        for (int i = 2; i < channelCount; ++i)
            MultiplyAddFloatByScalar(mix, channels[i] + offset, length, weight);
        Feed(first_, mix, length);
    }
}

void YSpectralAnalyzerAdvanced::ProcessSilence(int count) {
    if (!IsFeeding())
        return;
    // Null samples are queued as zeros, so silence keeps its place in time among the samples
    // already waiting. Extra inputs have no queue and are fed directly below; without any, the
    // engine's lock is not needed.
    if (deferred_) {
        firstQueue_.Write(nullptr, std::size_t(count));
        if (UsesSecondInput())
            secondQueue_.Write(nullptr, std::size_t(count));
        if (extraInputs_.empty())
            return;
    }
    const YMutexLocker locker(GetLock());
    if (!deferred_) {
        first_.FeedSilence(count);
        if (UsesSecondInput())
            second_.FeedSilence(count);
    }
    for (ExtraInput& extra : extraInputs_)
        extra.input.FeedSilence(count);
}

// Each queue allows one reading thread, so calls must not overlap; CopyComparison calls this too
// and is bound by the same rule. Both queues are read until empty, in pieces no longer than
// delivery_.
void YSpectralAnalyzerAdvanced::DeliverPending() {
    if (!deferred_)
        return;
    for (auto [queue, input] : {std::pair{&firstQueue_, &first_}, std::pair{&secondQueue_, &second_}})
        while (const std::size_t count = queue->Read(delivery_.data(), delivery_.size()))
            input->Feed(delivery_.data(), static_cast<int>(count));
}

void YSpectralAnalyzerAdvanced::ApplyPrefiltering(std::span<float> points) const {
    // UpdatePrefiltering rewrites the gains under this lock. They are linear factors, so the
    // points must be magnitudes and not logarithms.
    const YMutexLocker locker(GetLock());
    if (prefiltering_)
        MultiplyFloatVectors(points.data(), points.data(), prefilteringGains_.data(), GetPointCount());
}

bool YSpectralAnalyzerAdvanced::CopyComparison(YXMLItem& document, std::optional<Kind> kind) {
    // Brings the first input up to date, so that the copied curve includes samples still queued.
    DeliverPending();
    const YMutexLocker locker(settingsLock_);
    for (int slot = 0; slot < YSpectrumCombiner::kKindCount; ++slot) {
        // Takes the first enabled graph, or only the one of `kind` if that is given. If none fits,
        // the document stays untouched and the answer is false.
        if (!settings.graphs[slot].enabled || (kind && kind != static_cast<Kind>(slot)))
            continue;
        std::vector<float> curve(GetPointCount());
        first_.GetSpectrum(curve, static_cast<Kind>(slot), settings.deharmonize);
        YStoreContext context = YStoreContext::Storing(document);
        StoreSpectrum(context, curve);
        return true;
    }
    return false;
}

void YSpectralAnalyzerAdvanced::PasteComparison(const YXMLItem& document) {
    const YMutexLocker locker(settingsLock_);
    YStoreContext context = YStoreContext::Loading(document);
    StoreSpectrum(context, settings.comparisonCurve);
    settings.comparison.enabled = true;
    // The curve does not affect the analysis, so no rebuild is asked for and the inputs normally
    // keep their state.
    ApplySettings(false);
}
