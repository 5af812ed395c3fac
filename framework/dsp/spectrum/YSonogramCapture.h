#pragma once

#include "dsp/kernels/YRelaxed.h"
#include "dsp/spectrum/YSpectralInput.h"

#include <functional>

/// Carries the averaged spectrum of every frame from the audio thread to a sonogram. Holds up to 256 spectra between
/// two drawings, and drops what comes after. The audio thread never waits for the reader.
class YSonogramCapture final : public YSpectralInput::Listener {
public:
    static constexpr unsigned kMostPending = 256;

    explicit YSonogramCapture(YSpectralAnalyzer& engine) : engine_(engine) {}
    ~YSonogramCapture() override { StopListening(); }

    void SetDeharmonize(double amount) { deharmonize_ = amount; }

    // For the one thread that draws.

    /// Nothing is captured, and no memory is held, until there is a picture to fill. Stopping drops what is pending.
    void SetCapturing(bool capturing);
    /// Hands over the pending spectra, oldest first.
    void TakePending(const std::function<void(std::span<const float>)>& take);

private:
    void OnFrame(YSpectralInput& input) override;
    std::span<float> GetRow(unsigned number);

    YSpectralAnalyzer& engine_;
    YRelaxed<double> deharmonize_;
    std::vector<float> rows_;
    std::atomic<unsigned> written_ = 0, taken_ = 0;
};
