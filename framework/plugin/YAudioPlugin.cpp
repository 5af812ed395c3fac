/*
 * Runs a plug-in's audio, format changes and gain measurement under three locks. `ProcessAudio`
 * goes through `TryProcess` to the frame, which calls back into `ProcessSubBlocks` through a
 * `SubBlockStage`, and that splits the block so that parameters can glide. Changes of format go
 * through `InitProcessing`, which holds a `Suspension` while it prepares the effect and then the
 * frame. `prepared_` links the two paths: while it is false, blocks are not processed.
 */
#include "plugin/YAudioPlugin.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "dsp/kernels/FloatKernels.h"
#include "plugin/frame/YFlushDenormals.h"
#include "plugin/frame/YProcessingFrame.h"

#include <algorithm>
#include <cmath>
#include <mutex>

// Connects the frame to `ProcessSubBlocks`. It lives on the stack of `TryProcess`, so its
// destructor runs while the state lock is still held.
class YAudioPlugin::SubBlockStage final : public YProcessingFrame::Stage {
public:
    explicit SubBlockStage(YAudioPlugin& plugin) : plugin_(plugin) {}
    /// Also after a failure, or a parameter would be left halfway.
    ~SubBlockStage() {
        plugin_.inBlock_ = false;
        plugin_.interpolator_.Finish();
    }
    void Process(const float* const* inputs, float* const* outputs, int count) override {
        // `SetParameter` reads this flag to tell a change made from within the block from one made
        // between blocks.
        plugin_.inBlock_ = true;
        plugin_.ProcessSubBlocks(inputs, outputs, count);
    }

private:
    YAudioPlugin& plugin_;
};

namespace {

thread_local const YAudioPlugin* pluginInWorker = nullptr;

} // namespace

// Keeps the previous mark, so that scopes of different plug-ins can nest on one thread and unwind
// in reverse order.
YAudioPlugin::WorkerScope::WorkerScope(const YAudioPlugin& plugin) : outer_(pluginInWorker) {
    pluginInWorker = &plugin;
}

YAudioPlugin::WorkerScope::~WorkerScope() {
    pluginInWorker = outer_;
}

bool YAudioPlugin::IsInWorker() const {
    return pluginInWorker == this;
}

// Takes the locks in the order that every thread must follow, as another order could deadlock.
// They are re-entrant, so suspensions nest on one thread, and the depth is only changed while all
// three are held.
YAudioPlugin::Suspension::Suspension(YAudioPlugin& plugin) : plugin_(plugin) {
    plugin.processingLock_.Lock();
    plugin.editorLock_.Lock();
    plugin.stateLock_.Lock();
    ++plugin.suspensionDepth_;
}

YAudioPlugin::Suspension::~Suspension() {
    const int latency = plugin_.latency_;
    // The exchange runs only at depth 0. When `Panic` nests `InitProcessing`, the inner end goes
    // from 2 to 1 and reports nothing, while the outer one reaches 0 and compares. A latency that
    // went from 0 to 64 and back in between is therefore not reported.
    const bool report = --plugin_.suspensionDepth_ == 0 && std::exchange(plugin_.reportedLatency_, latency) != latency;
    plugin_.stateLock_.Unlock();
    plugin_.editorLock_.Unlock();
    plugin_.processingLock_.Unlock();
    if (YAutomationSink* sink = plugin_.sink_; report && sink)
        GuardEntry("YAudioPlugin::UpdateLatency", [&] { sink->ReportLatency(); });
}

YAudioPlugin::YAudioPlugin() : frame_(std::make_unique<YProcessingFrame>()) {}

YAudioPlugin::~YAudioPlugin() = default;

YTransport YAudioPlugin::GetTransport() const {
    // Until the host has supplied a transport, only the tempo is passed on and the other fields
    // keep their defaults.
    if (!transport.transportSeen)
        return {.tempo = transport.tempo};
    return {transport.tempo, transport.position, transport.barStart, transport.numerator, transport.denominator};
}

int YAudioPlugin::ToBusChannels(int hostCount) const {
    // With two channels per bus, a host count of 8 gives 2, 1 stays 1, and the initial -1 gives 2.
    return hostCount < 0 ? layout_.channelsPerBus : std::min(hostCount, layout_.channelsPerBus);
}

void YAudioPlugin::SetChannelCounts(int inputs, int outputs) {
    // Only the larger count matters to `InitProcessing`. Going from 2 in, 2 out to 1 in, 2 out
    // stores the new counts but keeps the maximum at 2, so nothing is prepared again.
    const int before = std::max(hostInputCount_.exchange(inputs), hostOutputCount_.exchange(outputs));
    if (std::max(inputs, outputs) != before)
        InitProcessing();
}

void YAudioPlugin::SetSampleRate(double rate) {
    if (rate > 0 && std::isfinite(rate))
        sampleRate_ = rate;
}

void YAudioPlugin::SetMaximumBlockLength(int count) {
    // Some hosts announce absurd lengths.
    maximumBlockLength_ = std::clamp(count, 0, 16384);
}

void YAudioPlugin::SetUpsamplingFactor(int factor) {
    // Clamped before the comparison, so asking for 32 when 16 is set changes nothing.
    factor = std::clamp(factor, 1, kMaxUpsamplingFactor);
    if (factor == upsamplingFactor_)
        return;
    // Held around the nested suspension of `InitProcessing`, so that no block can run with the new
    // factor and a frame prepared for the old one.
    Suspension suspension(*this);
    upsamplingFactor_ = factor;
    InitProcessing();
}

void YAudioPlugin::InitProcessing() {
    Suspension suspension(*this);
    // Cleared first and set again as the last step, so an exception anywhere between leaves it
    // false.
    prepared_ = false;
    GuardEntry("YAudioPlugin::InitProcessing", [&] {
        const int channelCount = std::max(ToBusChannels(std::max(hostInputCount_.load(), hostOutputCount_.load())), 1);
        const YProcessingFrame::Format format{
            .sampleRate = sampleRate_,
            .inputBusCount = layout_.GetInputBusCount(),
            .routing = {options.channelMode, options.surroundChannels.load(), channelCount},
            .upsamplingFactor = upsamplingFactor_,
            .linearPhase = options.highQualityUpsampling,
            .automaticGain = options.automaticGain};
        // Stored before the effect is prepared, because the effect reads it through
        // `GetProcessedChannelCount`.
        processedChannelCount_ = std::max(format.routing.processedCount, 1);
        // The effect comes first, as its latency depends on the new format.
        InitProcessing_LockedPart();
        frame_->Prepare(format, GetLatency(), maximumBlockLength_);
        latency_ = frame_->GetLatency();
        prepared_ = true;
    });
}

void YAudioPlugin::Panic() {
    // The outer suspension keeps a block from starting between the two calls.
    Suspension suspension(*this);
    InitProcessing();
    ResetInterpolation();
}

int YAudioPlugin::GetTailSamples() const {
    constexpr int kUpsamplerTail = 16384;
    YMutexLocker locker(stateLock_);
    const int tail = GetTailHint(), factor = upsamplingFactor_;
    // The hint counts samples at the processing rate. A hint of 96000 at factor 4 gives 24000 +
    // 16384 = 40384, while a negative one is passed on unchanged.
    return tail < 0 ? tail : tail / factor + (factor > 1 ? kUpsamplerTail : 0);
}

void YAudioPlugin::SetBypassFromEditor(bool on) {
    options.bypass = on;
    if (YAutomationSink* sink = sink_)
        sink->SendBypassAutomation(on);
}

void YAudioPlugin::ProcessAudio(const float* const* inputs, float* const* outputs, int count, bool replacing) {
    if (count <= 0 || !outputs || !outputs[0])
        return;
    const bool processed = GuardEntry("YAudioPlugin::ProcessAudio", [&] {
        BeforeBlock();
        return TryProcess(inputs, outputs, count, replacing);
    });
    // When the result is to be added, leaving the outputs alone already amounts to silence.
    if (!processed && replacing)
        for (float* output : std::span(outputs, ToBusChannels(hostOutputCount_)))
            if (output)
                ZeroFloats(output, count);
}

bool YAudioPlugin::TryProcess(const float* const* inputs, float* const* outputs, int count, bool replacing) {
    // Only tried, as a suspension may last far longer than a block. `prepared_` is read only once
    // this lock is held.
    const std::unique_lock processing(processingLock_, std::try_to_lock);
    if (!processing || !prepared_)
        return false;
    const std::scoped_lock state(stateLock_);
    const YFlushDenormals flushDenormals;

    const YProcessingFrame::Block block{
        inputs, outputs, ToBusChannels(hostInputCount_), ToBusChannels(hostOutputCount_), count, replacing};
    if (options.bypass) {
        frame_->Bypass(block);
        // Parameters that change meanwhile have arrived by the time the effect is heard again.
        ResetInterpolation();
    } else {
        SubBlockStage stage(*this);
        frame_->Process(block, stage, options.differenceOutput);
    }
    return true;
}

void YAudioPlugin::ProcessSubBlocks(const float* const* inputs, float* const* outputs, int count) {
    const SubBlockLimits limits = PreProcess();
    const bool gliding = interpolator_.Prepare(count, count > limits.interpolation);
    // With limits of `INT_MAX` and 256, a gliding block of 1000 samples runs as 256, 256, 256 and
    // 232. Without a glide it runs in one piece.
    const int length = gliding ? std::min(limits.maximum, limits.interpolation) : limits.maximum;
    if (count <= length) {
        Process(inputs, outputs, count);
        return PostProcess();
    }

    std::array<const float*, YChannelLayout::kMaxInputBusses * kMaxChannels> subInputs;
    std::array<float*, kMaxChannels> subOutputs{};
    const int inputCount = frame_->GetStageInputCount(), outputCount = processedChannelCount_;
    // A position that the host does not supply stays negative.
    const double start = transport.position;
    // Counts at the processing rate: at 120 beats per minute and 48000 Hz a sample lasts 1/24000
    // beat, and at factor 2 half of that.
    const double beatsPerSample = followsTransport_ && start >= 0 ? transport.tempo / (GetProcessingRate() * 60) : 0;
    for (int done = 0; done < count; done += length) {
        for (int i = 0; i < inputCount; ++i)
            subInputs[i] = inputs[i] + done;
        for (int i = 0; i < outputCount; ++i)
            subOutputs[i] = outputs[i] + done;
        // Computed from the start each time, so that rounding errors do not add up over the
        // sub-blocks.
        transport.position = start + done * beatsPerSample;
        if (gliding) {
            // Moves on by the sub-block just finished, which is always a full one, since only the
            // last can be shorter. The first sub-block advances by 0.
            interpolator_.Advance(done > 0 ? length : 0);
            ParametersChanged();
        }
        Process(subInputs.data(), subOutputs.data(), std::min(length, count - done));
    }
    if (gliding) {
        // Ends the glide before `PostProcess`, and tells the effect, so that it does not go on
        // with values from the last step.
        interpolator_.Finish();
        ParametersChanged();
    }
    PostProcess();
}

bool YAudioPlugin::ProcessMIDIEvent(int offset, std::span<const uint8_t> bytes) {
    // Keeps a message from changing the effect in the middle of a block. A handler may still call
    // `SetParameter`, as the lock is re-entrant.
    YMutexLocker locker(stateLock_);
    return YMIDIProcessor::ProcessMIDIEvent(offset, bytes);
}

void YAudioPlugin::ProcessNotePerform(YNoteEvent event) {
    YMutexLocker locker(stateLock_);
    YMIDIProcessor::ProcessNotePerform(event);
}

void YAudioPlugin::SendMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) {
    if (YAutomationSink* sink = sink_)
        sink->GenerateMIDIEvent(offset, bytes);
}

bool YAudioPlugin::SetDefaultSettingsToCurrent() {
    return GuardEntry("YAudioPlugin::SetDefaultSettingsToCurrent", [&] {
        YStoreContext context("Settings");
        Store(context);
        YGlobalConfiguration::SetDefaultSettings(context.GetItem());
        return true;
    });
}

bool YAudioPlugin::LoadDefaultSettings() {
    return GuardEntry("YAudioPlugin::LoadDefaultSettings", [&] {
        const auto settings = YGlobalConfiguration::GetDefaultSettings();
        if (settings) {
            auto context = YStoreContext::Loading(*settings);
            // The same `Store` saves and loads, and the context decides the direction.
            Store(context);
        }
        return settings.has_value();
    });
}

double YAudioPlugin::GetMeasuredGain() const {
    YMutexLocker locker(stateLock_);
    return frame_->GetCompensationGain();
}

bool YAudioPlugin::RunAutomaticGain(YProgressSink& progress) {
    // With compensation already on, the current gain is applied at once. Otherwise one round of 40
    // steps of 100 ms makes the four seconds.
    return options.automaticGain ? ApplyMeasuredGain(GetMeasuredGain()) : MeasureGain(progress, 1, {}, {});
}

bool YAudioPlugin::MeasureGain(YProgressSink& progress, int rounds, const std::function<void(int)>& before,
                               const std::function<void(int)>& after) {
    constexpr int kStepsPerRound = 40, kStepMilliseconds = 100;
    // The option only takes effect with `InitProcessing`, hence the call after each change of it,
    // here and at the end.
    const bool wasOn = options.automaticGain.exchange(true);
    InitProcessing();
    const bool applied = GuardEntry("YAudioPlugin::RunAutomaticGain", [&] {
        bool hasOutputGain = false;
        progress.Begin(TranslateString("Computing optimal output gain using AGC"), rounds * kStepsPerRound);
        for (int round = 0, step = 0; round < rounds; ++round) {
            if (before)
                before(round);
            // `step` runs on across the rounds: the first waits for steps 1 to 40, the second for
            // 41 to 80. No lock is held here, so audio can be processed meanwhile.
            while (step < (round + 1) * kStepsPerRound)
                progress.Wait(++step, kStepMilliseconds);
            hasOutputGain = ApplyMeasuredGain(GetMeasuredGain());
            if (after)
                after(round);
        }
        return hasOutputGain;
    });
    // Outside the guarded part, so that the progress ends and the option is restored even when a
    // round fails.
    progress.End();
    options.automaticGain = wasOn;
    InitProcessing();
    return applied;
}
