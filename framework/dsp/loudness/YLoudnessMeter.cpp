/*
 * Measures along two paths: running averages of squares for the two windows, and a separate
 * computer for the integrated loudness. Each call brings one channel; its averages are updated,
 * and then the weighted sum over all channels is stored as the window's power, which GetPower
 * reads.
 */
#include "dsp/loudness/YLoudnessMeter.h"

#include <cmath>

YLoudnessMeter::YLoudnessMeter(Mode mode, bool measureAll) : measureAll_(measureAll), mode_(mode) {}

void YLoudnessMeter::SetMode(Mode mode) {
    mode_ = mode;
    maximum_ = 0;
}

void YLoudnessMeter::Prepare(double sampleRate, int channels) {
    channelCount_ = std::clamp(channels, 0, kMaxChannels);
    weighting_.Setup(sampleRate);
    for (Window& window : windows_) {
        // What is not in use shrinks to one sample; at 48 kHz the 0.4 s window takes 19200.
        for (int i = 0; i < kMaxChannels; ++i)
            window.channels[i].SetLength(i < channelCount_ && Needs(window.mode) ? sampleRate * window.seconds : 1);
        window.power = 0;
    }
    if (Needs(Mode::Integrated))
        integrated_.Prepare(sampleRate, channelCount_);
    maximum_ = 0;
}

void YLoudnessMeter::Reset() {
    integrated_.Reset();
    maximum_ = 0;
}

void YLoudnessMeter::ProcessBlock(int channel, const float* samples, int count) {
    if (channel < 0 || channel >= channelCount_)
        return;
    // Read once, since another thread may switch the mode and the choices below must agree.
    const Mode mode = mode_;
    if (measureAll_ || mode != Mode::Integrated)
        FeedWindows(channel, samples, count);
    // This computer gets the raw samples, because it does its own weighting.
    if (mode == Mode::Integrated)
        integrated_.FeedChannel(channel, samples, count);
    else if (GetPower(mode) > maximum_)
        maximum_ = GetPower(mode);
}

void YLoudnessMeter::FeedWindows(int channel, const float* samples, int count) {
    constexpr int kChunkLength = 512;
    float weighted[kChunkLength];
    // Chunks let the weighted copy stay on the stack: 1200 samples go as 512, 512 and 176.
    for (int offset = 0; offset < count; offset += kChunkLength) {
        const int length = std::min(count - offset, kChunkLength);
        const float* chunk = samples + offset;
        if (prefiltering_) {
            weighting_.Process(channel, chunk, weighted, length);
            chunk = weighted;
        }
        for (Window& window : windows_) {
            if (!Needs(window.mode))
                continue;
            YRunningAverage& average = window.channels[channel];
            average.FeedSquares(chunk, length);
            // A sample that is not a number would stay in the filter for good.
            if (!std::isfinite(average.GetMean())) {
                average.Clear();
                weighting_.Reset(channel);
            }
        }
    }
    SumChannels();
}

void YLoudnessMeter::ProcessSilence(int channel, int count) {
    if (!measureAll_ || channel < 0 || channel >= channelCount_)
        return;
    // What sounded before the gap must not ring on into what follows it.
    weighting_.Reset(channel);
    for (Window& window : windows_)
        window.channels[channel].FeedZeros(count);
    SumChannels();
}

void YLoudnessMeter::SumChannels() {
    for (Window& window : windows_) {
        double power = 0;
        for (int i = 0; i < channelCount_; ++i)
            power += YKWeighting::GetChannelWeight(i) * window.channels[i].GetMean();
        // Stored once when complete, so that a reader never sees the sum of only some channels.
        window.power = power;
    }
}

double YLoudnessMeter::GetPower(Mode mode) const {
    // The mode serves as the index, so windows_ must keep the order of the enum.
    return mode == Mode::Integrated ? integrated_.GetPower() : windows_[static_cast<int>(mode)].power.Get();
}
