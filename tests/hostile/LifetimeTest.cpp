/*
 * Checks what an effect leaves behind and what it shares with its neighbours. Blocks that follow a
 * warm-up must allocate nothing, and repeated lives must return their memory and, with glibc, let
 * the library unload. The last test keeps one instance of nearly every library and interface alive
 * together and compares their sound with that of fresh instances.
 */
#include "tests/hostile/Hostile.h"
#include "tests/support/AllocationCounter.h"

#ifdef __GLIBC__
#include <dlfcn.h>
#include <malloc.h>
#endif

namespace YHostile {
namespace {

TEST_P(Hostile, AllocatesNothingInASteadyBlock) {
    for (const int factor : {1, 4}) {
        // A new instance for each factor, so buffers grown at one factor cannot hide allocations
        // at the next.
        Effect effect = Make();
        if (factor > 1 && !effect.GetState().HasAttribute("upsampling"))
            continue;
        effect.Configure({{"upsampling", factor}});
        YChannels sound = StereoNoise(512), result = sound;
        std::array<float*, 2> inputs{sound[0].data(), sound[1].data()}, outputs{result[0].data(), result[1].data()};
        for (int block = 0; block < 8; ++block)
            effect->Process(inputs.data(), outputs.data(), 512);
        const AllocationCounter counter;
        for (int block = 0; block < 16; ++block)
            effect->Process(inputs.data(), outputs.data(), 512);
        EXPECT_EQ(counter.Count(), 0) << "upsampling " << factor;
    }
}

#ifdef __GLIBC__
size_t BytesInUse() {
    // Counts the bytes in allocated blocks, not the size of the heap.
    return mallinfo2().uordblks;
}
#endif

TEST_P(Hostile, LeaksNothingOverManyLivesAndUnloads) {
    SKIP_WHEN_EMULATED();
    const auto live = [&] {
        Effect effect = Make();
        effect.Render(StereoNoise(600));
    };
    // The first lives fill the caches of the process and its loader, which grow ever more slowly; a leak does not.
    const int lives = Scaled(20);
    for (int life = 0; life < lives; ++life)
        live();
#ifdef __GLIBC__
    const std::string library = PluginPath(Name(), GetParam().kind);
    // A VST3 plugin is a bundle folder, and dlopen needs the binary inside it.
    const std::string file =
        GetParam().kind == YHostInterface::VST2 ? library : library + "/Contents/x86_64-linux/" + Name() + ".so";
    // RTLD_NOLOAD loads nothing and yields a handle only if the library is still resident, so null
    // shows that the last life unloaded it.
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded";
    const size_t before = BytesInUse();
#endif
    for (int life = 0; life < lives; ++life)
        live();
#ifdef __GLIBC__
    // A leak of even one small block a life would show; the allocator's own books may grow a little.
    EXPECT_LT(double(BytesInUse()) - double(before), 4096 + 8.0 * lives);
#endif
}

TEST(EveryLibrary, SoundsTheSameBesideAllTheOthers) {
    std::vector<Effect> alone;
    std::vector<YChannels> expected;
    const YChannels noise = StereoNoise(4000);
    for (const Case& entry : EveryCase()) {
        if (entry.name == "YNoiseGenerator")
            continue;
        // This instance dies with the statement and the one kept below has played nothing, so both
        // renders start afresh.
        expected.push_back(Effect(entry.name, {}, entry.kind).Render(noise));
        alone.emplace_back(entry.name, YHostSetup{}, entry.kind);
    }
    // Rendering waits until all instances exist, and the comparison is exact, so any state that
    // leaks between them shows.
    for (size_t index = 0; index < alone.size(); ++index)
        EXPECT_TRUE(alone[index].Render(noise) == expected[index]) << alone[index]->GetName();
}

} // namespace
} // namespace YHostile
