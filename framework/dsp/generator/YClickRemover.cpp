/*
 * Removes a step between blocks by adding a ramp that falls to zero. Marking a jump only sets a
 * flag; the next block that is not empty measures the gap and starts the ramp, which may run on
 * over many blocks. Each channel therefore needs its blocks in order, and the marking before the
 * block that jumps.
 */
#include "dsp/generator/YClickRemover.h"

#include <algorithm>

void YClickRemover::SetLength(double samples) {
    channels_ = {};
    // Correct divides by the length, so it stays at least 1; the upper bound keeps the cast within
    // int.
    length_ = samples >= 1 ? static_cast<int>(std::min(samples, 1e9)) : 1;
}

void YClickRemover::MarkJumpOnAllChannels() {
    for (Channel& channel : channels_)
        channel.pending = true;
}

template <class Sample>
void YClickRemover::Correct(Channel& channel, std::span<Sample> samples) const {
    const int count = static_cast<int>(samples.size());
    if (count == 0)
        return;

    if (channel.pending) {
        channel.pending = false;
        channel.remaining = length_;
        // The signal was heading for 2 * last - previous. After 1 and 2 that is 3; if the block
        // starts with 0 and the length is 3, the step is 1 and the samples gain 2, 1 and 0.
        channel.step = (2 * channel.last - channel.previous - samples[0]) / length_;
    }

    const int run = std::min(channel.remaining, count), first = channel.remaining - 1;
    const auto step = static_cast<Sample>(channel.step);
    for (int i = 0; i < run; ++i)
        samples[i] += step * static_cast<Sample>(first - i);
    channel.remaining -= run;

    // The corrected samples are kept, so a jump during a fade continues from what was heard.
    channel.previous = count > 1 ? samples[count - 2] : channel.last;
    channel.last = samples[count - 1];
}

void YClickRemover::Process(int channel, std::span<float> samples) {
    Correct(channels_[channel], samples);
}

void YClickRemover::Process(int channel, std::span<double> samples) {
    Correct(channels_[channel], samples);
}

void YClickRemover::ProcessAll(float* const* buffers, int channelCount, int count) {
    for (int channel = 0; channel < channelCount && count > 0; ++channel)
        Process(channel, std::span(buffers[channel], static_cast<size_t>(count)));
}
