/*
 * Reshapes arrays of magnitudes in place and keeps no state between calls. EmphasizePeaks lowers
 * all but the peaks, while Deharmonize multiplies bins by others of the unaltered spectrum and
 * then restores the largest value. The last two apply a geometric ramp and flatten bands to their
 * maximum.
 */
#include "dsp/spectrum/SpectrumEmphasis.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LevelScales.h"

void EmphasizePeaks(std::span<float> magnitudes, double amount, double threshold) {
    if (amount <= 1e-20)
        return;
    float* m = magnitudes.data();
    const int count = static_cast<int>(magnitudes.size());
    const double lowestPeak = GetMaxFloat(m, count) * DecibelsToGain(threshold);
    // Amount 1 lowers the rest to a millionth, 0.5 to a thousandth.
    const auto gain = static_cast<float>(std::pow(1e-6, amount));
    int done = 0;
    for (int i = 2; i < count - 2; ++i) {
        if (m[i] > lowestPeak && m[i] > m[i - 1] && m[i] > m[i + 1] && m[i - 1] > m[i - 2] && m[i + 1] > m[i + 2]) {
            ScaleFloatsInPlace(m + done, i - done, gain);
            // Steps over the peak itself, which thus keeps its level.
            done = i + 1;
        }
    }
    ScaleFloatsInPlace(m + done, count - done, gain);
}

void Deharmonize(std::span<float> magnitudes, double amount, std::span<float> scratch) {
    float* x = magnitudes.data();
    const int count = static_cast<int>(magnitudes.size());
    const float largest = GetMaxFloat(x, count);
    if (amount <= 1e-10 || largest <= 1e-5f)
        return;
    const auto kept = static_cast<float>(std::pow(1 - amount, 16));
    // The passes below read the unaltered values, so scratch must hold at least as many as
    // magnitudes.
    CopyFloats(scratch.data(), x, count);
    for (int harmonic = 2; harmonic <= 4; ++harmonic) {
        x[0] *= kept;
        int j = 1;
        for (int source = 1; source < count; source += harmonic, ++j)
            x[j] *= kept + (1 - kept) * scratch[source];
        ScaleFloatsInPlace(x + j, count - j, kept);
    }
    if (const float newLargest = GetMaxFloat(x, count); newLargest > 1e-20f)
        ScaleFloatsInPlace(x, count, largest / newLargest);
}

void ApplyGeometricRamp(std::span<float> values, double factor) {
    double gain = 1;
    for (float& value : values) {
        value *= static_cast<float>(gain);
        gain *= factor;
    }
}

void ReduceToBands(std::span<float> values, int bands) {
    const int count = static_cast<int>(values.size());
    for (int band = 0; band < bands; ++band) {
        // Bounds from integer division leave no gap: 10 values in 3 bands give lengths of 3, 3 and
        // 4.
        const int first = band * count / bands, length = (band + 1) * count / bands - first;
        FillFloats(values.data() + first, length, GetMaxFloat(values.data() + first, length));
    }
}
