#pragma once

#include "base/threads/YLock.h"
#include "dsp/filters/YFilterCascade.h"
#include "dsp/spectrum/YDisplayBins.h"
#include "dsp/spectrum/YFFT.h"
#include "dsp/spectrum/YSignalWindow.h"
#include "dsp/spectrum/YSpectrumColors.h"

#include <array>
#include <vector>

/// The engine that the inputs of one spectrum analyzer (YSpectralInput) share: the rate, the window, the FFT and the
/// way from bins to display points. One re-entrant lock guards the engine and its inputs.
///
/// With super-resolution the signal is analysed on five levels, each at half the rate of the one above and so with
/// twice the resolution; each level supplies one part of the display, and is cross-faded with its neighbours.
class YSpectralAnalyzer {
public:
    static constexpr int kLevelCount = 5;
    static constexpr double kLowestFrequency = 20;

    struct Setup {
        double hostRate = 44100;
        /// A power of two.
        int fftSize = 4096;
        /// Of the display, in Hz; at most half the analysis rate is used.
        int highestFrequency = 20000;
        YSignalWindowType windowType = YSignalWindowType::Hann;
        /// 0..1: shortens the window from the FFT size down to 20 ms.
        double timeResolution = 0;
        /// See EmphasizePeaks.
        double peakDetection = 0, peakThreshold = -40;
    };

    explicit YSpectralAnalyzer(int pointCount);

    /// Cheap where nothing has changed. After a change of rate or FFT size, answers true: inputs then analyse nothing
    /// until they are configured again.
    bool Initialize(const Setup& setup);

    int GetPointCount() const { return pointCount_; }
    /// These want the lock, unless the caller is the thread that calls Initialize.
    double GetHostRate() const { return setup_.hostRate; }
    /// Host rates above 100 kHz are decimated.
    double GetAnalysisRate() const { return setup_.hostRate / decimation_; }
    /// 0 before Initialize.
    int GetFFTSize() const { return fft_.GetSize(); }
    int GetWindowLength() const { return window_.GetLength(); }
    /// Of the display points, in Hz; none before Initialize.
    std::span<const float> GetFrequencies() const { return mapping_.GetFrequencies(); }

    YLock& GetLock() const { return lock_; }

    /// The colour in which a view draws each channel's curves, unless a setting overrides it. Not used by the engine.
    std::array<std::uint32_t, YSpectrumColors::kChannelCount> channelColors = YSpectrumColors::GetChannelColors();

private:
    friend class YSpectralInput;

    void SetUpDecimation();
    void SetUpWindow();
    void SetUpMappings();

    /// The magnitudes of one frame; a full-scale sine reads 0.5. Valid until the next call.
    std::span<float> Analyze(const float* samples);

    /// Level L covers the points from edge L + 2 up to edge L, and has all the weight at edge L + 1.
    int GetEdge(int index) const;
    /// Adds one level's cross-faded share to the logarithms of the display points.
    void AddLevel(int level, std::span<const float> bins, std::span<float> points);

    const int pointCount_;
    mutable YLock lock_;
    Setup setup_;
    /// Counts the changes that inputs have to follow.
    int generation_ = 0;
    int decimation_ = 1;
    YFilterCascade decimationFilter_, halfBandFilter_;
    YFFT fft_;
    YSignalWindow window_;
    YDisplayBins mapping_;
    std::array<YDisplayBins, kLevelCount> levelMappings_;
    std::vector<float> frame_, magnitudes_, levelPoints_;
};
