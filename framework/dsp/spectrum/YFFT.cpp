/*
 * Runs kiss_fftr on one power-of-two size at a time. A plan holds the two transform states and a
 * work buffer of N/2 + 1 complex bins, and Forward and Inverse convert between that buffer and the
 * caller's N packed floats. At size 0 there is no plan, and the transforms return at once.
 */
#include "dsp/spectrum/YFFT.h"

#include "dsp/kernels/ComplexKernels.h"
#include "dsp/kernels/FloatKernels.h"

#include <bit>
#include <cstdlib>
#include <kiss_fftr.h>
#include <new>
#include <vector>

struct YFFT::Plan {
    struct Free {
        void operator()(kiss_fftr_state* state) const { kiss_fftr_free(state); }
    };
    using State = std::unique_ptr<kiss_fftr_state, Free>;

    explicit Plan(int points)
        : size(points), forward(kiss_fftr_alloc(points, 0, nullptr, nullptr)),
          inverse(kiss_fftr_alloc(points, 1, nullptr, nullptr)), bins(points / 2 + 1) {
        if (!forward || !inverse)
            throw std::bad_alloc();
    }

    float* GetBinValues() { return reinterpret_cast<float*>(bins.data()); }

    int size;
    State forward, inverse;
    std::vector<kiss_fft_cpx> bins;
};

YFFT::YFFT(int size, Scaling scaling) : scaling_(scaling) {
    SetSize(size);
}

// Defaulted here, where Plan is complete, because unique_ptr needs the full type to delete it.
YFFT::YFFT(YFFT&&) noexcept = default;
YFFT& YFFT::operator=(YFFT&&) noexcept = default;
YFFT::~YFFT() = default;

void YFFT::SetSize(int size) {
    const int points = size < 2 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(size)));
    if (points != GetSize())
        plan_ = points > 0 ? std::make_unique<Plan>(points) : nullptr;
}

int YFFT::GetSize() const {
    return plan_ ? plan_->size : 0;
}

void YFFT::Forward(float* data) {
    if (!plan_)
        return;
    kiss_fftr(plan_->forward.get(), data, plan_->bins.data());
    CopyFloats(data, plan_->GetBinValues(), plan_->size);
    // The copy took bins 0 to N/2 - 1. DC of a real signal has no imaginary part, so its place can
    // carry the Nyquist value.
    data[1] = plan_->bins.back().r;
}

void YFFT::Inverse(float* data) {
    if (!plan_)
        return;
    const float scale = scaling_ == Scaling::None ? gain_ : gain_ / static_cast<float>(plan_->size);
    MultiplyFloatByScalar(plan_->GetBinValues(), data, plan_->size, scale);
    // Nyquist has to move out of the imaginary part of DC before that is cleared.
    plan_->bins.back() = {plan_->bins.front().i, 0};
    plan_->bins.front().i = 0;
    kiss_fftri(plan_->inverse.get(), plan_->bins.data(), data);
}

void YFFT::MultiplySpectra(float* spectrum, const float* filter) const {
    if (!plan_)
        return;
    // Taken before the complex product, which would mix the two: (2, 5) times (3, 1) gives 1 and
    // 17 instead of 6 and 5.
    const float dc = spectrum[0] * filter[0], nyquist = spectrum[1] * filter[1];
    MultiplyComplex(spectrum, spectrum, filter, plan_->size / 2);
    spectrum[0] = dc;
    spectrum[1] = nyquist;
}
