#pragma once

#include "plugin/effect/YPlugin.h"
#include "plugin/effect/YTransport.h"

/// The base of every effect. It knows no host and no GUI: a parameter table, `InitProcessing`, `Update` and `Process`.
class YAudioEffectPlugin : public YPlugin {
public:
    using YPlugin::YPlugin;

    intptr_t Dispatch(int32_t code, const YPluginCallData& data) override;

    /// Takes over the format, then runs `InitProcessing`, `Update` and `ResetParameterSmoothing`.
    void Prepare(int channelCount, double sampleRate);
    /// 1 to `kMaxChannels`. Both are 0 until the first `Prepare`, though `Update` may run before it.
    int ChannelCount() const { return channelCount_.load(std::memory_order_relaxed); }
    double SampleRate() const { return sampleRate_.load(std::memory_order_relaxed); }

    /// Allocates and clears the state for `ChannelCount()` and `SampleRate()`.
    virtual void InitProcessing() {}
    /// Writes `count` samples, at least one, to each output. No two of the buffers overlap, and the inputs carry a
    /// guard of 1e-15 against denormal numbers.
    virtual void Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) = 0;
    /// Lets `count` samples of time pass without audio.
    virtual void ProcessSilence(int /*count*/) {}
    virtual bool IsSilent() const { return true; }
    /// In samples. The plug-in asks after `Prepare`.
    virtual int GetLatency() const { return 0; }
    /// For how many samples the output rings on; -1 is for ever.
    virtual int GetTailSize() const { return 0; }

protected:
    // These work on `ChannelCount()` channels, and ramp from the parameter's value in the previous block.

    void CopyInputToOutput(const float* const* inputs, float* const* outputs, int count) const;
    /// outputs = inputs * gain * factor, or += with `add`. The inputs may be the outputs.
    void MixWithParameterGain(YParameterInfo& gain, const float* const* inputs, float* const* outputs, int count,
                              double factor = 1, bool add = false) const;
    void ApplyGain(YParameterInfo& gain, float* const* buffers, int count, double factor = 1) const {
        MixWithParameterGain(gain, buffers, buffers, count, factor);
    }
    /// outputs = outputs * wet + inputs * (1 - wet).
    void MixDryWet(YParameterInfo& wet, const float* const* inputs, float* const* outputs, int count) const;

private:
    std::atomic<int> channelCount_ = 0;
    std::atomic<double> sampleRate_ = 0;
};

/// Answers a call of an effect's exported function; a null `effect` is first made by `create`. Never throws.
intptr_t DispatchToEffect(YAudioEffectPlugin* (*create)(), void* effect, int32_t code, YPluginCallData* data) noexcept;

/// The `YPluginInterfaceFunction` of an effect class.
template <class Effect>
intptr_t YEffectInterface(void* effect, int32_t code, YPluginCallData* data) {
    return DispatchToEffect([]() -> YAudioEffectPlugin* { return new Effect; }, effect, code, data);
}
