#pragma once

#include "dsp/envelopes/YEnvelope.h"
#include "dsp/spectrum/YSignalWindow.h"
#include "dsp/spectrum/YSpectrumCombiner.h"

#include <array>
#include <cstdint>
#include <vector>

enum class YSpectralAnalyzerChannelMode { Left, Right, Mix, LeftAndRight };

/// Stored and shown, in the order of the enumeration.
inline constexpr std::array<const char*, 4> kSpectralAnalyzerChannelModeNames = {"Left", "Right", "Mix",
                                                                                 "Left and right"};

enum class YSpectrumViewType { Normal, ThirdOctaves, Octaves };

/// Everything that a user can set on a spectrum analyzer. Colours are 0xAARRGGBB.
struct YSpectralAnalyzerSettings {
    template <class T>
    struct Range {
        T minimum, maximum;
    };
    static constexpr Range<int> kFFTSizePowRange{10, 18}, kOverlapPowRange{0, 12}, kResolutionRange{-180, -30};
    static constexpr Range<double> kAverageLengthRange{0, 5}, kSlopeRange{-9, 9}, kGainRange{-48, 48},
        kPeakThresholdRange{-100, 0};

    /// How one curve is drawn.
    struct Graph {
        bool enabled = false, fill = false, peaks = false;
        /// A strip that shows the curve in the sonogram's colours, and whether it fills the view.
        bool showColorValues = false, showColorValuesFill = false;
        bool overrideColor = true;
        std::uint32_t color = 0;

        bool operator==(const Graph&) const = default;
    };

    explicit YSpectralAnalyzerSettings(int pointCount);

    // What is analysed. The owning effect acts on useSideChain, pre and enableWhenHidden.
    bool enabled = true, freeze = false;
    bool useSideChain = false, pre = false, enableWhenHidden = true;
    YSpectralAnalyzerChannelMode channelMode = YSpectralAnalyzerChannelMode::Mix;

    // How it is analysed.
    bool superResolution = false; ///< Takes an FFT size of 2048, whatever fftSizePow says.
    int fftSizePow = 12, overlapPow = 2;
    YSignalWindowType windowType = YSignalWindowType::Hann;
    double averageLength = 0.1; ///< Seconds.
    double timeResolution = 0, peakDetection = 0;
    double peakDetectionThreshold = -40; ///< dB below the largest bin.

    // How it is shown.
    double slope = 3; ///< dB per octave.
    double gain = 0;  ///< dB.
    double deharmonize = 0, decay = 0, alpha = 1;
    double smoothness = 0.01; ///< The smoothing radius, as a part of the display's width.
    bool maximizedSmoothing = false, normalize = true;
    YSpectrumViewType viewType = YSpectrumViewType::Normal;
    int resolutionDecibels = -60; ///< The lowest level shown.

    /// In dB over log10 Hz; the display is lowered by prefilteringDepth times this curve.
    YEnvelope prefiltering;
    double prefilteringDepth = 1;

    /// By YSpectrumCombiner::Kind.
    std::array<Graph, YSpectrumCombiner::kKindCount> graphs = {{
        {.enabled = true,
         .fill = true,
         .peaks = true,
         .showColorValues = true,
         .overrideColor = false,
         .color = 0xFF0000AC},
        {.color = 0xFF00AC00},
        {.color = 0xFFAC0000},
        {.color = 0xFFAC00AC},
    }};

    /// A frozen spectrum, with one magnitude for each display point.
    Graph comparison{.color = 0xFFAC0000};
    std::vector<float> comparisonCurve;

    bool sonogramEnabled = false;
    double sonogramAlpha = 1;
    /// From silence to full scale.
    std::array<std::uint32_t, 5> sonogramColors = {0x00000000, 0x80000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000};

    int GetFFTSize() const;
    /// The part of a frame that the next one shares.
    double GetOverlap() const;
    /// In display points; 1 means no smoothing.
    int GetSmoothingRadius(int pointCount) const;

    /// Saves or loads. Loading never fails: numbers are brought into their ranges.
    void Store(YStoreContext& context);
    /// The prefiltering curve and its depth, which also have presets of their own.
    void StorePrefiltering(YStoreContext& context);

    bool operator==(const YSpectralAnalyzerSettings&) const = default;

private:
    void StoreComparison(YStoreContext& context);
    void ClampToRanges();
};

/// A curve as the item's binary data, in little-endian floats. Data of any other length loads as zeros.
void StoreSpectrum(YStoreContext& context, std::span<float> curve);
/// The attributes "Color0", "Color1" and so on; an absent one keeps its colour.
void StoreColorSet(YStoreContext& context, std::span<std::uint32_t> colors);
