#pragma once

#include <array>
#include <span>

/// Hides a jump in a signal, such as a rebuilt waveform causes: the signal goes on from where it was heading, and the
/// difference fades out linearly. Real-time safe, and next to free while no jump is being hidden.
class YClickRemover {
public:
    static constexpr int MaxChannels = 8;

    /// Clears all channels, and sets the length of the fade to 44100 samples.
    void Reset() { *this = {}; }
    /// Clears all channels, and sets the length of the fade in samples.
    void SetLength(double samples);

    /// The next block starts with a jump.
    void MarkJump(int channel) { channels_[channel].pending = true; }
    void MarkJumpOnAllChannels();

    void Process(int channel, std::span<float> samples);
    void Process(int channel, std::span<double> samples);
    void ProcessAll(float* const* buffers, int channelCount, int count);

private:
    struct Channel {
        double previous = 0, last = 0;
        double step = 0; ///< The correction is this much for each sample that is still to come.
        int remaining = 0;
        bool pending = false;
    };

    template <class Sample>
    void Correct(Channel& channel, std::span<Sample> samples) const;

    std::array<Channel, MaxChannels> channels_{};
    int length_ = 44100;
};
