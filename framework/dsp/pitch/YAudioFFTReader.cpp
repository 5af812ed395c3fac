/*
 * Collects samples until a frame is full, then hands over the spectrum of a windowed copy. The
 * unwindowed samples that the next frame repeats move to the front, so that only a hop of new ones
 * is needed.
 */
#include "dsp/pitch/YAudioFFTReader.h"

#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

YAudioFFTReader::YAudioFFTReader(int fftSize, double overlap) : overlap_(overlap) {
    // Not SetFFTSize, whose call of Prepare could not reach a derived class from a constructor.
    Resize(fftSize);
}

void YAudioFFTReader::Resize(int size) {
    fft_.SetSize(std::clamp(size, 2, MaxFFTSize));
    input_.resize(fft_.GetSize());
    frame_.resize(fft_.GetSize());
    window_.Compute(fft_.GetSize(), YSignalWindowType::Hann);
    // Without this a smaller size would leave Feed with negative room.
    fill_ = std::min(fill_, GetFFTSize());
}

void YAudioFFTReader::SetFFTSize(int size) {
    if (size == GetFFTSize())
        return;
    Resize(size);
    Prepare();
}

void YAudioFFTReader::SetOverlap(double overlap) {
    if (overlap == overlap_)
        return;
    overlap_ = overlap;
    Prepare();
}

int YAudioFFTReader::GetHop() const {
    const int size = GetFFTSize();
    // A size of 4096 with an overlap of 0.75 gives 4096 - 3072 = 1024. The cap at size - 1 matters
    // at an overlap of 1, since a hop of 0 would keep Feed looping for ever.
    return overlap_ > 0 ? size - static_cast<int>(std::min(size * overlap_, size - 1.0)) : size;
}

void YAudioFFTReader::Feed(const float* samples, int count) {
    const int size = GetFFTSize(), hop = GetHop();
    while (count > 0) {
        const int taken = std::min(count, size - fill_);
        CopyFloats(input_.data() + fill_, samples, taken);
        samples += taken;
        count -= taken;
        fill_ += taken;
        if (fill_ < size)
            return;

        MultiplyFloatVectors(frame_.data(), input_.data(), window_.GetValues().data(), size);
        fft_.Forward(frame_.data());
        AddScalarInPlace(frame_.data(), size, kDenormalGuard);
        ProcessFrame(frame_);

        fill_ = size - hop;
        CopyFloats(input_.data(), input_.data() + hop, fill_);
    }
}
