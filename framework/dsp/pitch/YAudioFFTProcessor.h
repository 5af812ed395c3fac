#pragma once

#include "dsp/spectrum/YFFT.h"

#include <span>
#include <vector>

/// Lets a stream of samples be changed in the frequency domain: overlapping frames are transformed, handed over,
/// transformed back and added up, with a Hann window both ways. The output lags by exactly the FFT size, however the
/// stream is cut into blocks. Only SetUp allocates.
class YAudioFFTProcessor {
public:
    /// Frames for each FFT size of samples.
    static constexpr int Overlap = 4;

    virtual ~YAudioFFTProcessor() = default;

    /// The size is a power of two, at least the overlap. The stream starts from silence.
    void SetUp(int fftSize);
    int GetFFTSize() const { return static_cast<int>(input_.size()); }
    int GetHop() const { return GetFFTSize() / Overlap; }
    /// How many more samples complete the next frame.
    int GetSamplesToFrame() const { return GetFFTSize() - fill_; }

    /// Needs SetUp. The output may be the input.
    void Process(float* output, const float* input, int count);

protected:
    /// The spectrum is unscaled, in YFFT's packed layout.
    virtual void ProcessFrame(std::span<float> spectrum) = 0;

private:
    void CompleteFrame();

    YFFT fft_{0, YFFT::Scaling::None};
    std::vector<float> window_, input_, frame_;
    /// The sum of the frames so far; its first hop is final, and is being handed out.
    std::vector<float> output_;
    int fill_ = 0;
};
