#include "base/YRandom.h"

#include "platform/YClock.h"

namespace {

// Seeded at load, so that the audio thread is never the one to read the clock.
YRandom globalGenerator{uint32_t(YClock::GetMilliseconds())};

} // namespace

YRandom& YRandom::GetGlobal() {
    return globalGenerator;
}
