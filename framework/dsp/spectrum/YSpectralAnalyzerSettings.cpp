/*
 * Saves and loads the analyzer's settings through the same calls: a YStoreContext either writes a
 * field or reads it, so one list of fields serves both directions. Store handles the plain fields
 * itself and puts the groups, such as prefiltering and the graphs, into child items. Loaded
 * numbers land in the fields unchecked, and ClampToRanges limits them at the end. The getters
 * limit what they use again, since the fields are public and can change without a load.
 */
#include "dsp/spectrum/YSpectralAnalyzerSettings.h"

#include "base/YException.h"
#include "base/text/YColorText.h"
#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

using Settings = YSpectralAnalyzerSettings;

constexpr int kSuperResolutionFFTSize = 2048;
/// A stored magnitude above this (+200 dB) is damage.
constexpr float kLargestMagnitude = 1e10f;

template <class T>
T Limit(T value, Settings::Range<T> range) {
    return std::clamp(value, range.minimum, range.maximum);
}

// Colours travel as text. The colour changes only when a load finds the attribute; otherwise it
// keeps the value it had.
void StoreColor(YStoreContext& context, const YString& name, std::uint32_t& color) {
    YString text = FormatColorText(color);
    if (context.Store(name, text) && context.IsLoading())
        color = ParseColorText(text);
}

// Leaves out `enabled`, because Store keeps it under "Enabled" and StoreComparison under
// "ComparisonEnable".
void StoreAppearance(YStoreContext& context, Settings::Graph& graph) {
    context.Store("Fill", graph.fill);
    context.Store("Peaks", graph.peaks);
    context.Store("ShowColorValues", graph.showColorValues);
    context.Store("ShowColorValuesFill", graph.showColorValuesFill);
    context.Store("OverrideColor", graph.overrideColor);
    StoreColor(context, "Color", graph.color);
}

/// Older documents hold the power of two itself, under another name.
void StoreExponent(YStoreContext& context, const YString& name, const YString& oldName, int& exponent, int standard) {
    context.Store(name, exponent, standard);
    // The old attribute, if present, has the last word. Its power becomes an exponent by its bit
    // length: 4096 has 13 bits and gives 12. Zero and negative numbers count as 1 and give 0,
    // which ClampToRanges later limits.
    if (int power = 0; context.IsLoading() && context.Store(oldName, power))
        exponent = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(power, 1)))) - 1;
}

void StoreChannelMode(YStoreContext& context, YSpectralAnalyzerChannelMode& mode) {
    constexpr YEnumNames<YSpectralAnalyzerChannelMode> names{kSpectralAnalyzerChannelModeNames};
    YString text = context.IsStoring() ? names.NameOfValue(mode) : YString();
    context.Store("AnalyzerChannelMode", text);
    if (context.IsLoading())
        mode = names.Find(text).value_or(YSpectralAnalyzerChannelMode::Mix);
}

} // namespace

void StoreSpectrum(YStoreContext& context, std::span<float> curve) {
    // The bytes are copied as they lie in memory, so the stored format is the machine's own float
    // layout.
    static_assert(std::endian::native == std::endian::little);
    if (context.IsStoring()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(curve.data());
        context.GetItem().SetBinaryBuffer({bytes, curve.size_bytes()}, false);
        return;
    }
    const std::vector<std::uint8_t> bytes = context.GetItem().GetBinaryData(false);
    // Zeroed first, so that a length mismatch leaves silence: 1024 points need exactly 4096 bytes.
    std::ranges::fill(curve, 0.0f);
    if (bytes.size() != curve.size_bytes())
        return;
    std::memcpy(curve.data(), bytes.data(), bytes.size());
    // The test is negated to catch NaN, which fails both comparisons; negative and infinite values
    // become 0 as well.
    std::ranges::replace_if(
        curve, [](float value) { return !(value >= 0 && value <= kLargestMagnitude); }, 0.0f);
}

void StoreColorSet(YStoreContext& context, std::span<std::uint32_t> colors) {
    for (int i = 0; i < std::ssize(colors); ++i)
        StoreColor(context, Format("Color{0}", i), colors[i]);
}

// The curve's length is fixed here, and StoreSpectrum accepts only stored data of that length. The
// x axis is the logarithm of the frequency, about 1.3 to 4.3 for 20 Hz to 20 kHz.
YSpectralAnalyzerSettings::YSpectralAnalyzerSettings(int pointCount) : comparisonCurve(pointCount) {
    prefiltering.minX = std::log10(20.0);
    prefiltering.maxX = std::log10(20000.0);
    prefiltering.minY = -90;
    prefiltering.maxY = 20;
    prefiltering.AddEndPoints(0, 0);
}

// The exponent is limited before the shift, which a stray one could make undefined: 12 gives 4096,
// and 30 counts as 18 and gives 262144.
int YSpectralAnalyzerSettings::GetFFTSize() const {
    return superResolution ? kSuperResolutionFFTSize : 1 << Limit(fftSizePow, kFFTSizePowRange);
}

// An exponent of 2 gives 1 - 1/4 = 0.75, and 0 gives no overlap. The upper limit of 12 keeps the
// result below 1, as YSpectralInput::Configuration demands.
double YSpectralAnalyzerSettings::GetOverlap() const {
    return 1 - 1.0 / (1 << Limit(overlapPow, kOverlapPowRange));
}

int YSpectralAnalyzerSettings::GetSmoothingRadius(int pointCount) const {
    const int radius = static_cast<int>(std::clamp(smoothness, 0.0, 1.0) * pointCount + 0.5);
    return radius > 2 ? radius : 1;
}

void YSpectralAnalyzerSettings::Store(YStoreContext& context) {
    context.Store("Enabled", enabled);
    context.Store("UseSideChain", useSideChain);
    context.Store("Pre", pre);
    context.Store("Slope", slope, 3.0);
    context.Store("Gain", gain, 0.0);
    context.Store("Deharmonize", deharmonize, 0.0);
    context.Store("Decay", decay, 0.0);
    StoreChannelMode(context, channelMode);
    context.Store("Normalize", normalize, true);
    context.Store("Freeze", freeze, false);
    context.Store("SuperResolution", superResolution, false);
    // Goes through an int, so that a stored number outside the enumeration can be clamped before
    // the cast below.
    int view = static_cast<int>(viewType);
    context.Store("ViewType", view, 0);
    context.Store("Alpha", alpha, 1.0);
    context.Store("AverageLength", averageLength, 0.1);
    context.Store("Smoothness", smoothness, 0.01);
    context.Store("TimeResolution", timeResolution, 0.0);
    context.Store("PeakDetection", peakDetection, 0.0);
    context.Store("PeakDetectionThreshold", peakDetectionThreshold, -40.0);
    context.Store("MaximizedSmoothing", maximizedSmoothing, false);
    context.Store("EnableWhenHidden", enableWhenHidden);
    context.Store("ResolutiondB", resolutionDecibels, -60);
    StoreExponent(context, "FFTSizePow", "FFTSize", fftSizePow, 12);
    StoreExponent(context, "OverlapPow", "Overlap", overlapPow, 2);
    if (!context.StoreEnum("WindowType", windowType, YEnumNames<YSignalWindowType>{kSignalWindowTypeNames}))
        windowType = YSignalWindowType::Hann;

    if (auto child = context.Child("Prefiltering"))
        StorePrefiltering(*child);
    // The index is the value of YSpectrumCombiner::Kind, so reordering that enumeration would hand
    // stored graphs to other kinds.
    for (int kind = 0; kind < std::ssize(graphs); ++kind) {
        if (auto child = context.Child(Format("Processor{0}", kind))) {
            child->Store("Enabled", graphs[kind].enabled);
            StoreAppearance(*child, graphs[kind]);
        }
    }
    StoreComparison(context);
    if (auto child = context.Child("Sonogram")) {
        child->Store("Enabled", sonogramEnabled);
        child->Store("Alpha", sonogramAlpha, 0.5);
    }
    if (auto child = context.Child("Colors"))
        StoreColorSet(*child, sonogramColors);

    if (context.IsLoading()) {
        viewType = static_cast<YSpectrumViewType>(std::clamp(view, 0, static_cast<int>(YSpectrumViewType::Octaves)));
        ClampToRanges();
    }
}

void YSpectralAnalyzerSettings::StorePrefiltering(YStoreContext& context) {
    prefiltering.Serialize(context);
    context.Store("Depth", prefilteringDepth, 1.0);
    // Limited here and not in ClampToRanges, because presets load this part on its own.
    if (context.IsLoading())
        prefilteringDepth = std::clamp(prefilteringDepth, 0.0, 1.0);
}

void YSpectralAnalyzerSettings::StoreComparison(YStoreContext& context) {
    context.Store("ComparisonEnable", comparison.enabled, false);
    if (context.IsLoading())
        context.Store("ShowComparison", comparison.enabled); // the name in older documents
    // A disabled comparison stores neither its curve nor its look, and loading one leaves both as
    // they were.
    if (!comparison.enabled)
        return;
    if (auto child = context.Child("Comparison")) {
        try {
            StoreSpectrum(*child, comparisonCurve);
        } catch (const YException&) {
            std::ranges::fill(comparisonCurve, 0.0f); // A damaged curve must not cost the rest of the settings.
        }
        StoreAppearance(*child, comparison);
    }
}

void YSpectralAnalyzerSettings::ClampToRanges() {
    fftSizePow = Limit(fftSizePow, kFFTSizePowRange);
    overlapPow = Limit(overlapPow, kOverlapPowRange);
    resolutionDecibels = Limit(resolutionDecibels, kResolutionRange);
    averageLength = Limit(averageLength, kAverageLengthRange);
    slope = Limit(slope, kSlopeRange);
    gain = Limit(gain, kGainRange);
    peakDetectionThreshold = Limit(peakDetectionThreshold, kPeakThresholdRange);
    for (double* amount : {&deharmonize, &decay, &alpha, &smoothness, &timeResolution, &peakDetection, &sonogramAlpha})
        *amount = std::clamp(*amount, 0.0, 1.0);
}
