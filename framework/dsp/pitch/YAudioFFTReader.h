#pragma once

#include "dsp/spectrum/YFFT.h"
#include "dsp/spectrum/YSignalWindow.h"

/// Cuts a stream of samples into overlapping Hann-windowed frames, and hands over the spectrum of each.
/// Real-time safe, except for a change of the FFT size.
class YAudioFFTReader {
public:
    static constexpr int MaxFFTSize = 32768;

    /// The size is a power of two; the overlap is the share of a frame that the next one repeats, 0..1.
    explicit YAudioFFTReader(int fftSize = 4096, double overlap = 0);
    virtual ~YAudioFFTReader() = default;

    /// Both run Prepare when the value is new.
    void SetFFTSize(int size);
    void SetOverlap(double overlap);
    int GetFFTSize() const { return static_cast<int>(input_.size()); }
    double GetOverlap() const { return overlap_; }
    /// The samples from one frame to the next; at least 1.
    int GetHop() const;

    void Feed(const float* samples, int count);

protected:
    /// Follows every change of the framing.
    virtual void Prepare() {}
    /// The spectrum is in YFFT's packed layout.
    virtual void ProcessFrame(std::span<const float> spectrum) = 0;

private:
    void Resize(int size);

    std::vector<float> input_, frame_;
    int fill_ = 0;
    double overlap_;
    YSignalWindow window_;
    YFFT fft_;
};
