#pragma once

#include <array>
#include <span>
#include <vector>

enum class YSignalWindowType { Rectangular, Hamming, Hann, Blackman, Cosine, Lanczos, Bartlett, Gauss, Kaiser };

/// Stored and shown, in the order of the enumeration.
inline constexpr std::array<const char*, 9> kSignalWindowTypeNames = {
    "Rectangular", "Hamming", "Hann", "Blackman", "Cosine", "Lanczos", "Bartlett", "Gauss", "Kaiser"};

/// The modified Bessel function of the first kind and order 0, to about eight digits for x up to 20.
double BesselI0(double x);

/// A table of one analysis window, with the sums that normalise a spectrum taken through it.
class YSignalWindow {
public:
    /// Side-lobe attenuation in dB, for the next Kaiser window computed; below 20 dB that window is flat.
    void SetKaiserAttenuation(double decibels) { kaiserAttenuation_ = decibels; }

    /// Fills the table. With `mirror`, the first half becomes one minus the second, so that halves overlap to 1.
    /// Throws YException for an unknown type.
    void Compute(int length, YSignalWindowType type, bool mirror = false);

    std::span<const float> GetValues() const { return values_; }
    int GetLength() const { return static_cast<int>(values_.size()); }
    YSignalWindowType GetType() const { return type_; }
    float GetSum() const { return sum_; }
    /// The sum of the squared values.
    float GetEnergy() const { return energy_; }

private:
    std::vector<float> values_;
    YSignalWindowType type_ = YSignalWindowType::Hann;
    float sum_ = 0, energy_ = 0;
    double kaiserAttenuation_ = 60;
};
