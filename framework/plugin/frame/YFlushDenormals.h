#pragma once

#include <xmmintrin.h>

/// For a scope, makes this thread treat denormal numbers as zero. They are many times slower than others, and a
/// decaying state that the denormal guard does not reach ends among them.
class YFlushDenormals {
public:
    YFlushDenormals() {
        if ((hostMode_ & kFlushAndTreatAsZero) != kFlushAndTreatAsZero)
            _mm_setcsr(hostMode_ | kFlushAndTreatAsZero);
    }
    ~YFlushDenormals() {
        if ((hostMode_ & kFlushAndTreatAsZero) != kFlushAndTreatAsZero)
            _mm_setcsr(hostMode_);
    }
    YFlushDenormals(const YFlushDenormals&) = delete;
    YFlushDenormals& operator=(const YFlushDenormals&) = delete;

private:
    static constexpr unsigned kFlushAndTreatAsZero = 0x8040;
    unsigned hostMode_ = _mm_getcsr();
};
