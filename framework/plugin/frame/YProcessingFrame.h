#pragma once

#include "dsp/dynamics/YGainCompensator.h"
#include "dsp/filters/Delay.h"
#include "dsp/filters/YUpsampler.h"
#include "plugin/frame/YChannelLayout.h"
#include "plugin/frame/YChannelMode.h"

#include <memory>

/// All that happens to the audio between a host's buffers and an effect:
///
///     copy with denormal guard > measure > upsample > encode > effect, or a delay as long as its latency
///                                                            > decode > downsample > compensate the gain
///
/// The host's inputs are only read, and the effect never sees overlapping buffers. Not thread-safe.
class YProcessingFrame {
public:
    struct Format {
        double sampleRate = 44100;
        int inputBusCount = 1;
        YChannelRouting routing{};
        int upsamplingFactor = 1;
        bool linearPhase = true, automaticGain = false;
    };

    /// One block of the host's, with channel c of bus b at index `b * kMaxChannels + c`.
    struct Block {
        const float* const* inputs;
        float* const* outputs;
        /// How many channels of a bus the host supplies. Beyond them the arrays are not read.
        int inputCount, outputCount;
        int length;
        /// Or else added to the outputs.
        bool replacing;
    };

    /// The effect's place in the frame.
    class Stage {
    public:
        /// The processed channels, in the layout of a `Block`. Every other input is silent, a first side chain
        /// included.
        virtual void Process(const float* const* inputs, float* const* outputs, int count) = 0;

    protected:
        ~Stage() = default;
    };

    /// Starts from silence. `effectLatency` is in samples at the upsampled rate.
    void Prepare(const Format& format, int effectLatency, int expectedLength);
    /// In the host's samples.
    int GetLatency() const { return latency_; }
    double GetCompensationGain() const { return compensator_ ? compensator_->GetGain() : 0; }
    /// How many input pointers a `Stage` is given.
    int GetStageInputCount() const { return int(stageInputs_.size()); }

    /// These allocate only for a block longer than any before.
    void Process(const Block& block, Stage& stage, bool differenceOnly);
    /// Passes the main input on, delayed by the latency.
    void Bypass(const Block& block);

private:
    using Pointers = std::array<float*, kMaxChannels>;

    void Reserve(int length);
    float* GetScratch(int bus, int channel) {
        return &scratch_[size_t(bus * format_.routing.count + channel) * capacity_];
    }
    const float* GetHostInput(const Block& block, int bus, int channel) const;
    static float* GetHostOutput(const Block& block, int channel);
    static void Deliver(const Block& block, int channel, const float* samples);
    void ReadInputs(const Block& block);
    void Upsample(int length, Pointers& outputs);
    void ProcessRouted(const Pointers& outputs, int count, Stage& stage, bool differenceOnly);

    Format format_;
    int latency_ = 0, capacity_ = 0;
    /// A copy of each input bus, and then an output bus.
    std::vector<float> scratch_;
    std::vector<float> silence_;
    /// By bus: the inputs at the step that the block has reached.
    std::vector<Pointers> inputs_;
    std::vector<const float*> stageInputs_;
    std::array<YAudioFilters::Delay, kMaxChannels> bypassDelays_, passDelays_;
    /// One for each channel of each input bus, while upsampling. Those of the main bus also make the way down.
    std::vector<YUpsampler> upsamplers_;
    std::unique_ptr<YGainCompensator> compensator_;
};
