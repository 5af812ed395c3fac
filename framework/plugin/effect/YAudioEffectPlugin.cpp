/*
 * Turns numbered commands from the plug-in into calls of an effect's virtual functions, and offers
 * the gain and mix helpers that effects share. A format command sets channel count and sample rate
 * and rebuilds the state; process commands then apply a pending update and render the block, all
 * under the effect's lock. The helpers take one ramp per block from a parameter and use it for all
 * channels.
 */
#include "plugin/effect/YAudioEffectPlugin.h"

#include "base/YException.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>

intptr_t YAudioEffectPlugin::Dispatch(int32_t code, const YPluginCallData& data) {
    const auto command = YEffectCommand(code);
    // The commands are split by their numeric order: what lies below `InitProcessing` belongs to
    // the base class, so a new command must be placed on the right side of it.
    if (command < YEffectCommand::InitProcessing)
        return YPlugin::Dispatch(code, data);
    if (command == YEffectCommand::ProcessUpdate || command == YEffectCommand::InitProcessingGUI) {
        {
            // What the editor shows follows a parameter even while no audio runs.
            YMutexLocker locker(Lock());
            ApplyPendingUpdate();
        }
        // The lock has been given back by here, because the editor calls functions of the effect
        // that take it themselves.
        if (YEffectEditor* editor = GetEditor())
            command == YEffectCommand::ProcessUpdate ? editor->ProcessUpdate() : editor->InitProcessingGUI();
        return 0;
    }

    YMutexLocker locker(Lock());
    switch (command) {
    case YEffectCommand::InitProcessing:
        // The rate arrives by pointer. Null, zero, negative, infinite and NaN rates answer -1 and
        // leave the old format in place.
        if (const double* rate = data.Get<const double*>(1); rate && *rate > 0 && std::isfinite(*rate))
            return Prepare(data.Get<int>(0), *rate), 0;
        return -1;
    case YEffectCommand::Process:
        // The channel count is 0 until the first `Prepare`, so an effect without buffers is never
        // asked to process.
        if (const int count = data.Get<int>(3); count > 0 && ChannelCount() > 0) {
            const auto* transport = data.Get<const YTransport*>(0);
            ApplyPendingUpdate();
            Process(transport ? *transport : YTransport(), data.Get<const float* const*>(1), data.Get<float* const*>(2),
                    count);
        }
        return 0;
    case YEffectCommand::IsSilent: return IsSilent();
    case YEffectCommand::GetLatency: return GetLatency();
    case YEffectCommand::ProcessSilence: ProcessSilence(data.Get<int>(0)); return 0;
    case YEffectCommand::GetTailSize: return GetTailSize();
    default: return -1;
    }
}

void YAudioEffectPlugin::Prepare(int channelCount, double sampleRate) {
    channelCount_ = std::clamp(channelCount, 1, kMaxChannels);
    sampleRate_ = sampleRate;
    // The order matters: `Update` may fill what `InitProcessing` has allocated, and the ramps are
    // reset last so that the first block starts at the present values instead of gliding to them.
    InitProcessing();
    Update();
    ResetParameterSmoothing();
}

void YAudioEffectPlugin::CopyInputToOutput(const float* const* inputs, float* const* outputs, int count) const {
    for (int c = 0; c < ChannelCount(); ++c)
        if (outputs[c] != inputs[c])
            CopyFloats(outputs[c], inputs[c], count);
}

void YAudioEffectPlugin::MixWithParameterGain(YParameterInfo& gain, const float* const* inputs, float* const* outputs,
                                              int count, double factor, bool add) const {
    // Taken ahead of the early returns, so that a block which needs no arithmetic still moves the
    // ramp's starting point along.
    const YRamp ramp = gain.ComputeRampedGain(count, factor);
    // Adding at a steady gain of 0 changes nothing, and replacing at a steady gain of 1 is a plain
    // copy, which skips channels processed in place.
    if (!ramp.moving && add && ramp.start == 0)
        return;
    if (!ramp.moving && !add && ramp.start == 1)
        return CopyInputToOutput(inputs, outputs, count);

    const auto start = float(ramp.start), step = float(ramp.step);
    for (int c = 0; c < ChannelCount(); ++c) {
        if (ramp.moving)
            (add ? RampMultiplyAddFloat : RampMultiplyFloat)(outputs[c], inputs[c], count, start, step);
        else
            (add ? MultiplyAddFloatByScalar : MultiplyFloatByScalar)(outputs[c], inputs[c], count, start);
    }
}

void YAudioEffectPlugin::MixDryWet(YParameterInfo& wet, const float* const* inputs, float* const* outputs,
                                   int count) const {
    const YRamp ramp = wet.StartRamp(count);
    // The dry share mirrors the wet one, so they sum to 1 throughout. With a start of 0.25 and a
    // step of 0.005, wet reaches 0.75 after 100 samples while dry falls from 0.75 to 0.25.
    const auto wetShare = float(ramp.start), dryShare = float(1 - ramp.start), step = float(ramp.step);
    for (int c = 0; c < ChannelCount(); ++c) {
        if (ramp.moving) {
            // Scales the wet signal in place before the dry one is added, so the inputs must not
            // be the outputs here. A steady wet share of 1 skips both branches, as the outputs are
            // already right.
            RampMultiplyFloat(outputs[c], outputs[c], count, wetShare, step);
            RampMultiplyAddFloat(outputs[c], inputs[c], count, dryShare, -step);
        } else if (ramp.start != 1) {
            WeightedSumFloats(outputs[c], outputs[c], wetShare, inputs[c], dryShare, count);
        }
    }
}

intptr_t DispatchToEffect(YAudioEffectPlugin* (*create)(), void* object, int32_t code, YPluginCallData* data) noexcept {
    return GuardEntry("YAudioEffectPlugin::Dispatch", [&]() -> intptr_t {
        auto* effect = object ? static_cast<YAudioEffectPlugin*>(object) : create();
        switch (YEffectCommand(code)) {
        case YEffectCommand::GetObject: return intptr_t(effect);
        case YEffectCommand::Destroy:
            // Lets a block that is under way finish.
            YMutexLocker(effect->Lock()).Release();
            // Deleted with the lock released, since the lock may be a member of the effect itself.
            delete effect;
            return 0;
        default: return effect->Dispatch(code, data ? *data : YPluginCallData());
        }
    });
}
