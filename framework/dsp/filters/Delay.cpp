#include "dsp/filters/Delay.h"

#include "base/containers/YArrayAlgorithms.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>

namespace YAudioFilters {
namespace {

/// Cuts `count` samples from `position` on into runs that do not wrap, and calls visit(position, offset, run) for each.
/// Answers the position after them.
template <class Visit>
int ForEachRun(int position, int length, int count, Visit visit) {
    for (int offset = 0; offset < count && length > 0;) {
        const int run = std::min(count - offset, length - position);
        visit(position, offset, run);
        offset += run;
        position = position + run < length ? position + run : 0;
    }
    return position;
}

} // namespace

bool Delay::SetLength(int length) {
    const int oldLength = GetLength();
    length = std::max(length, 1);
    if (length == oldLength)
        return false;
    std::rotate(ring_.begin(), ring_.begin() + position_, ring_.end());
    position_ = 0;
    ring_.resize(std::max(length, oldLength));
    StretchArrayLinear(ring_, oldLength, length);
    ring_.resize(length);
    return true;
}

void Delay::Clear() {
    ZeroFloats(ring_.data(), GetLength());
    position_ = 0;
}

void Delay::Process(const float* input, float* output, int count) {
    // Most of a block that is longer than the line need not pass through it.
    if (const int length = GetLength(); count > length && output != input) {
        Peek(output, length);
        CopyFloats(output + length, input, count - length);
        return Write(input, count);
    }
    CopyFloats(output, input, count);
    position_ = ForEachRun(position_, GetLength(), count, [&](int position, int offset, int run) {
        std::swap_ranges(output + offset, output + offset + run, ring_.data() + position);
    });
}

void Delay::Peek(float* output, int count) const {
    ForEachRun(position_, GetLength(), count,
               [&](int position, int offset, int run) { CopyFloats(output + offset, ring_.data() + position, run); });
}

void Delay::Write(const float* input, int count) {
    if (const int lost = count - GetLength(); lost > 0) {
        input += lost;
        count -= lost;
    }
    position_ = ForEachRun(position_, GetLength(), count, [&](int position, int offset, int run) {
        CopyFloats(ring_.data() + position, input + offset, run);
    });
}

} // namespace YAudioFilters
