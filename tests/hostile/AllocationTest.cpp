/*
 * Plays 512-frame blocks of noise through an effect and requires that, after eight warm-up blocks,
 * sixteen more allocate nothing, at upsampling factors 1 and 4.
 */
#include "tests/hostile/Hostile.h"
#include "tests/support/AllocationCounter.h"

namespace YHostile {
namespace {

TEST_P(Hostile, AllocatesNothingInASteadyBlock) {
    for (const int factor : {1, 4}) {
        Effect effect = Make();
        if (factor > 1 && !effect.GetState().HasAttribute("upsampling"))
            continue;
        effect.Configure({{"upsampling", factor}});
        YChannels sound = StereoNoise(512), result = sound;
        std::array<float*, 2> inputs{sound[0].data(), sound[1].data()}, outputs{result[0].data(), result[1].data()};
        for (int block = 0; block < 8; ++block)
            effect->Process(inputs.data(), outputs.data(), 512);
        // Built only now, so that what making, configuring and warming up the effect allocates
        // stays out of the count.
        const AllocationCounter counter;
        for (int block = 0; block < 16; ++block)
            effect->Process(inputs.data(), outputs.data(), 512);
        EXPECT_EQ(counter.Count(), 0) << "upsampling " << factor;
    }
}

} // namespace
} // namespace YHostile
