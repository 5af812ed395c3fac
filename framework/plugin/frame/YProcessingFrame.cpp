/*
 * Carries a block from the host's buffers through the effect and back, or past it through a delay.
 * `Prepare` sizes the buffers, delays and upsamplers for a format, and must come before `Process`
 * or `Bypass`. During a block, `inputs_` points at scratch copies and then, when upsampling, at
 * the upsamplers' buffers, so the routing step works on either alike.
 */
#include "plugin/frame/YProcessingFrame.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/StereoKernels.h"

#include <algorithm>
#include <utility>

namespace {

void CopyWithGuard(float* __restrict destination, const float* __restrict source, int count) {
    for (int i = 0; i < count; ++i)
        destination[i] = source[i] + kDenormalGuard;
}

void SetSilentLength(YAudioFilters::Delay& delay, int length) {
    if (length <= 0)
        return delay.Free();
    delay.SetLength(length);
    delay.Clear();
}

} // namespace

void YProcessingFrame::Prepare(const Format& format, int effectLatency, int expectedLength) {
    format_ = format;
    const int channelCount = format.routing.count, factor = format.upsamplingFactor;
    inputs_.resize(format.inputBusCount);
    // Room for two busses at least: with one input bus, the pointers of a first side chain still
    // exist and stay on silence.
    stageInputs_.resize(std::max(format.inputBusCount, 2) * kMaxChannels);
    // The old capacity is zeroed so that `Reserve` lays the buffers out again for the new bus,
    // channel and upsampling counts. Taken as a minimum, it keeps the longest length so far.
    expectedLength = std::max(expectedLength, std::exchange(capacity_, 0));
    Reserve(expectedLength);

    upsamplers_.resize(factor > 1 ? format.inputBusCount * channelCount : 0);
    for (YUpsampler& upsampler : upsamplers_)
        upsampler.PrepareForProcessing(format.sampleRate, factor,
                                       format.linearPhase ? YUpsampler::Phase::Linear : YUpsampler::Phase::Minimum);

    effectLatency = std::max(effectLatency, 0);
    // An effect latency of 100 at factor 4 counts as 25 host samples, plus the upsampler's own.
    latency_ = effectLatency / factor + (factor > 1 ? upsamplers_[0].GetLatency() : 0);
    for (int c = 0; c < kMaxChannels; ++c) {
        // The bypass runs at the host's rate and the passed channels at the upsampled one, hence
        // the two lengths.
        SetSilentLength(bypassDelays_[c], c < channelCount ? latency_ : 0);
        SetSilentLength(passDelays_[c], std::ranges::count(format.routing.Passed(), c) ? effectLatency : 0);
    }

    compensator_ = format.automaticGain ? std::make_unique<YGainCompensator>() : nullptr;
    if (compensator_)
        compensator_->SetUp(format.sampleRate, channelCount, latency_);
}

void YProcessingFrame::Reserve(int length) {
    if (length <= capacity_)
        return;
    // Whole cache lines, so that every channel is aligned alike.
    const size_t capacity = (size_t(length) + 15) & ~size_t(15);
    // A length of 100 is rounded up to 112. The extra bus holds outputs that can't go straight to
    // the host.
    scratch_.resize(capacity * (format_.inputBusCount + 1) * format_.routing.count);
    silence_.resize(capacity * format_.upsamplingFactor);
    // Resizing may have moved the silence, so every pointer is set again. `ProcessRouted` later
    // replaces just the processed channels of the format's busses.
    std::ranges::fill(stageInputs_, silence_.data());
    capacity_ = int(capacity);
}

/// A mono input feeds both channels of a stereo pair, and a channel without a buffer repeats the one before it.
const float* YProcessingFrame::GetHostInput(const Block& block, int bus, int channel) const {
    if (block.inputCount == 1 && channel == 1)
        channel = 0;
    // A bus whose first pointer is null counts as silent. Passing this test also means that the
    // walk back below ends at channel 0 at the latest.
    if (!block.inputs || channel >= block.inputCount || !block.inputs[bus * kMaxChannels])
        return silence_.data();
    const float* const* input = block.inputs + bus * kMaxChannels + channel;
    while (!*input)
        --input;
    return *input;
}

/// Null where the host has no buffer of the channel's own.
float* YProcessingFrame::GetHostOutput(const Block& block, int channel) {
    if (channel >= block.outputCount)
        return nullptr;
    float* const* output = block.outputs + channel;
    // With buffers A, A, channel 0 gets A and channel 1 gets null, so a shared buffer has one
    // writer. A null entry gives null either way.
    return std::find(block.outputs, output, *output) == output ? *output : nullptr;
}

void YProcessingFrame::Deliver(const Block& block, int channel, const float* samples) {
    float* output = GetHostOutput(block, channel);
    if (output && output != samples)
        (block.replacing ? CopyFloats : AddFloatsInPlace)(output, samples, block.length);
}

void YProcessingFrame::Bypass(const Block& block) {
    Reserve(block.length);
    // All inputs are read before any output is written, since one may be another's buffer.
    for (int c = 0; c < format_.routing.count; ++c)
        bypassDelays_[c].Process(GetHostInput(block, 0, c), GetScratch(0, c), block.length);
    for (int c = 0; c < format_.routing.count; ++c)
        Deliver(block, c, GetScratch(0, c));
}

void YProcessingFrame::Process(const Block& block, Stage& stage, bool differenceOnly) {
    const int channelCount = format_.routing.count, length = block.length;
    Reserve(length);
    ReadInputs(block);
    if (compensator_)
        compensator_->MeasureInput(inputs_[0].data(), length, channelCount);

    Pointers outputs{};
    for (int c = 0; c < channelCount; ++c) {
        // The inputs are already copied, so an output may overwrite a host input that shares its
        // buffer. A channel without a buffer of its own is still computed, in scratch.
        float* direct = block.replacing ? GetHostOutput(block, c) : nullptr;
        outputs[c] = direct ? direct : GetScratch(format_.inputBusCount, c);
    }
    if (upsamplers_.empty()) {
        ProcessRouted(outputs, length, stage, differenceOnly);
    } else {
        Pointers fastOutputs{};
        Upsample(length, fastOutputs);
        ProcessRouted(fastOutputs, length * format_.upsamplingFactor, stage, differenceOnly);
        for (int c = 0; c < channelCount; ++c)
            upsamplers_[c].Downsample(outputs[c], length);
    }

    // Comes before the adding below, so the gain touches the effect's signal and not what the
    // host's buffers already hold.
    if (compensator_)
        compensator_->MeasureOutputAndApply(outputs.data(), length, channelCount);
    if (!block.replacing)
        for (int c = 0; c < channelCount; ++c)
            Deliver(block, c, outputs[c]);
}

void YProcessingFrame::ReadInputs(const Block& block) {
    for (int bus = 0; bus < format_.inputBusCount; ++bus) {
        for (int c = 0; c < format_.routing.count; ++c) {
            const float* input = GetHostInput(block, bus, c);
            // Keeps the bypass ready to take over at any sample.
            if (bus == 0 && latency_ > 0)
                bypassDelays_[c].Write(input, block.length);
            inputs_[bus][c] = GetScratch(bus, c);
            CopyWithGuard(inputs_[bus][c], input, block.length);
        }
    }
}

void YProcessingFrame::Upsample(int length, Pointers& outputs) {
    // Upsamplers are taken bus by bus, so the first ones belong to the main bus, and index c finds
    // them again for the way down.
    auto upsampler = upsamplers_.begin();
    for (Pointers& bus : inputs_) {
        for (int c = 0; c < format_.routing.count; ++c, ++upsampler) {
            upsampler->Upsample(bus[c], length);
            bus[c] = upsampler->GetUpBuffer();
        }
    }
    for (int c = 0; c < format_.routing.count; ++c)
        outputs[c] = upsamplers_[c].GetDownBuffer();
}

void YProcessingFrame::ProcessRouted(const Pointers& outputs, int count, Stage& stage, bool differenceOnly) {
    const YChannelRouting& routing = format_.routing;
    const Pointers& main = inputs_[0];
    for (int bus = 0; const Pointers& in : inputs_) {
        if (routing.coding == YChannelRouting::Coding::MidSide)
            EncodeMidSide(in[0], in[1], in[0], in[1], count);
        else if (routing.coding == YChannelRouting::Coding::NegateRight)
            NegateFloats(in[1], count);
        // In Side mode `order` starts with 1, so the effect sees the side signal as its channel 0,
        // and its output returns to channel 1.
        for (int i = 0; i < routing.processedCount; ++i)
            stageInputs_[bus * kMaxChannels + i] = in[routing.order[i]];
        ++bus;
    }

    Pointers stageOutputs{};
    for (int i = 0; i < routing.processedCount; ++i)
        stageOutputs[i] = outputs[routing.order[i]];
    if (routing.processedCount > 0)
        stage.Process(stageInputs_.data(), stageOutputs.data(), count);
    // Delayed by as much as the effect's latency, so that a passed mid lines up with a processed
    // side when the two are decoded.
    for (int c : routing.Passed())
        passDelays_[c].Process(main[c], outputs[c], count);

    if (differenceOnly)
        for (int c = 0; c < routing.count; ++c)
            SubtractFloatsInPlace(outputs[c], main[c], count);
    // The negated right channel stays so.
    if (routing.coding == YChannelRouting::Coding::MidSide)
        EncodeSumDifference(outputs[0], outputs[1], outputs[0], outputs[1], count);
}
