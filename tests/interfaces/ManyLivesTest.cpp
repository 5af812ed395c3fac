#include "tests/support/Effect.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <malloc.h>
#endif

// A host makes and destroys instances all session long, unloads a library that it no longer needs and loads it again,
// and keeps every library in one process. None of that may cost memory or change a sound.
namespace YTest {
namespace {

struct Case {
    std::string name;
    YHostInterface kind;
};

std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    for (const std::string& name : PluginNames())
        for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3})
            cases.push_back({name, kind});
    return cases;
}

std::string Label(const Case& entry) {
    return entry.name + (entry.kind == YHostInterface::VST2 ? "_vst2" : "_vst3");
}

const YChannels& TestSound() {
    static const YChannels sound{Noise(0.5, 700, 1), Noise(0.5, 700, 2)};
    return sound;
}

#ifdef __GLIBC__

void PrintTo(const Case& entry, std::ostream* stream) {
    *stream << Label(entry);
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return Label(info.param);
}

class ManyLives : public testing::TestWithParam<Case> {
protected:
    std::string Path() const { return PluginPath(GetParam().name, GetParam().kind); }
    std::unique_ptr<YHostedPlugin> Make() const { return YHostedPlugin::Load(Path(), GetParam().kind); }
    bool IsRandom() const { return GetParam().name == "YNoiseGenerator"; }
};

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// Sanitizers keep their own books, and are slow: a few lives show that they end cleanly, and the address sanitizer
/// reports a leak at the end by itself.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kLives = 20;
#else
constexpr int kLives = 1000;
#endif

TEST_P(ManyLives, LeaveNothingBehindWhileTheLibraryStaysLoaded) {
    const auto keeper = Make();
    const auto live = [&] { Make()->Render(TestSound()); };
    // The first lives may fill what the library keeps for all of its instances.
    for (int life = 0; life < 10; ++life)
        live();
    const size_t before = HeapInUse();
    for (int life = 0; life < kLives; ++life)
        live();
    // Sixteen bytes a life would show.
    EXPECT_LT(double(HeapInUse()) - double(before), 16.0 * kLives) << kLives << " lives";
}

TEST_P(ManyLives, UnloadAndLoadAgain) {
    const std::string file =
        GetParam().kind == YHostInterface::VST2 ? Path() : Path() + "/Contents/x86_64-linux/" + GetParam().name + ".so";
    const YChannels first = Make()->Render(TestSound());
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded";
    const auto live = [&](int loads) {
        for (int load = 0; load < loads; ++load) {
            const YChannels again = Make()->Render(TestSound());
            if (!IsRandom()) {
                ASSERT_TRUE(again == first) << "after " << load + 1 << " loads";
            }
        }
    };
    // The system's loader keeps some bookkeeping of its own for the first loads of a library.
    live(20);
    const size_t before = HeapInUse();
    live(20);
    EXPECT_LT(double(HeapInUse()) - double(before), 4096) << "the loads and unloads kept memory";
    EXPECT_EQ(dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded";
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, ManyLives, testing::ValuesIn(EveryCase()), CaseName);

#endif

TEST(EveryLibrary, PlaysBesideAllTheOthersInOneProcess) {
    std::vector<std::unique_ptr<YHostedPlugin>> all;
    std::vector<YChannels> alone;
    for (const Case& entry : EveryCase()) {
        const std::string path = PluginPath(entry.name, entry.kind);
        alone.push_back(YHostedPlugin::Load(path, entry.kind)->Render(TestSound()));
        all.push_back(YHostedPlugin::Load(path, entry.kind));
    }
    // Each in turn, so that one whose state leaked into another's would show.
    const std::vector<Case> cases = EveryCase();
    for (size_t index = 0; index < all.size(); ++index) {
        const YChannels sound = all[index]->Render(TestSound());
        if (cases[index].name != "YNoiseGenerator") {
            EXPECT_TRUE(sound == alone[index]) << Label(cases[index]);
        } else {
            EXPECT_NE(sound, YChannels(2, std::vector<float>(700))) << "the noise generator is silent";
        }
    }
}

} // namespace
} // namespace YTest
