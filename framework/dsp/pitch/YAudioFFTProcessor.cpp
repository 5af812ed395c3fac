/*
 * Collects input until a frame is full, lets ProcessFrame change its spectrum, and adds the result
 * to the frames before it. Input and output move in step: while a hop of samples comes in, the
 * finished hop of output_ goes out, so fill_ alone gives both positions.
 */
#include "dsp/pitch/YAudioFFTProcessor.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/spectrum/YSignalWindow.h"

#include <algorithm>

void YAudioFFTProcessor::SetUp(int fftSize) {
    YSignalWindow window;
    window.Compute(fftSize, YSignalWindowType::Hann, true);
    window_.assign(window.GetValues().begin(), window.GetValues().end());
    fft_.SetSize(fftSize);
    // Evens out the window being applied twice and the four frames that add up at each sample.
    fft_.SetGain(1 / (window.GetEnergy() * Overlap));
    for (std::vector<float>* buffer : {&input_, &frame_, &output_})
        buffer->assign(fftSize, 0);
    // With silence before it, the first sample lies in as many frames as any other.
    fill_ = fftSize - GetHop();
}

void YAudioFFTProcessor::Process(float* output, const float* input, int count) {
    for (int offset = 0; offset < count;) {
        const int run = std::min(count - offset, GetSamplesToFrame());
        // The input is taken before the output is written, as both may be the same buffer.
        CopyFloats(&input_[fill_], input + offset, run);
        // At a size of 1024, fill_ runs from 768 to 1024 while this index runs from 0 to 256.
        CopyFloats(output + offset, &output_[GetHop() - GetSamplesToFrame()], run);
        offset += run;
        fill_ += run;
        if (fill_ == GetFFTSize())
            CompleteFrame();
    }
}

void YAudioFFTProcessor::CompleteFrame() {
    const int size = GetFFTSize(), hop = GetHop(), kept = size - hop;
    MultiplyFloatVectors(frame_.data(), input_.data(), window_.data(), size);
    fft_.Forward(frame_.data());
    AddScalarInPlace(frame_.data(), size, kDenormalGuard);
    ProcessFrame(frame_);
    fft_.Inverse(frame_.data());

    CopyFloats(output_.data(), &output_[hop], kept);
    // The next frame is added on top, so the room it newly reaches must start at zero.
    ZeroFloats(&output_[kept], hop);
    MultiplyAddFloatVectors(output_.data(), frame_.data(), window_.data(), size);
    CopyFloats(input_.data(), &input_[hop], kept);
    fill_ = kept;
}
