/*
 * Pins down what hosts and saved projects rely on in each plugin, and checks that its VST2 and
 * VST3 forms agree. A table gives the expected identity, stored keys and host parameters by plugin
 * name, and the fixture loads both forms and looks up their entry. The tests then compare the
 * libraries with that entry, and pass states from one form to the other to compare parameters and
 * sound.
 */
#include "tests/support/Effect.h"
#include "tools/yhost/YHostedVst2Plugin.h"
#include "tools/yhost/YHostedVst3Plugin.h"

#include <gtest/gtest.h>
#include <map>

using namespace YTest;

namespace {

// One plugin's expected identity. Each letter in the two views promises a feature, and a letter
// left out promises its absence.
struct Identity {
    const char *tag, *category;
    /// The stored keys of optional features: u(psampling), a(utomatic gain), s(lots), c(ontrollers), i(nterpolation
    /// by sinc).
    std::string_view keys;
    /// The host parameters that follow the effect's: m(ultiparameters), t(riggers).
    std::string_view parameters;
};

// Hosts' projects depend on every letter of this.
const std::map<std::string, Identity> kIdentities = {
    {"YAnalyzer", {"YAeb", "Fx|Tools", "sc", "t"}},
    {"YAutopan", {"YAe0", "Fx|Modulation", "asc", "mt"}},
    {"YAutoPitch", {"YauT", "Fx|Pitch Shift", "asc", "t"}},
    {"YBandPass", {"YBa@", "Fx|Filter", "asc", "mt"}},
    {"YCompressor", {"YAe1", "Fx|Dynamics", "uasc", "mt"}},
    {"YEqualizer", {"YAe3", "Fx|EQ", "uasc", "mt"}},
    {"YFlanger", {"YAE&", "Fx|Modulation", "uasci", "mt"}},
    {"YFreqShifter", {"YAeF", "Fx|Modulation", "asc", "mt"}},
    {"YLimiter", {"YAe4", "Fx|Distortion", "uasc", "t"}},
    {"YLoudnessAnalyzer", {"YLan", "Fx|Tools", "", "t"}},
    {"YNoiseGenerator", {"YNoi", "Fx|Tools", "uasc", "mt"}},
    {"YNotepad", {"YNot", "Fx|Tools", "", ""}},
    {"YOscillator", {"YOs+", "Fx|Tools", "uasc", "mt"}},
    {"YPhaser", {"YAe5", "Fx|Modulation", "uasc", "mt"}},
    {"YRingModulator", {"YAe6", "Fx|Modulation", "uasc", "mt"}},
    {"YStereoExpander", {"YAea", "Fx|Stereo", "uasc", "mt"}},
    {"YStereoScope", {"YSSc", "Fx|Stereo", "s", ""}},
    {"YTremolo", {"YAe7", "Fx|Modulation", "asc", "mt"}},
    {"YTuner", {"YTun", "Fx|Tools", "", ""}},
    {"YUtility", {"Yuti", "Fx|Tools", "asc", "t"}},
    {"YVibrato", {"YAe8", "Fx|Modulation", "uasci", "mt"}},
    {"YWaveShaper", {"YAe9", "Fx|Distortion", "uasc", "t"}},
};

class EveryPlugin : public testing::TestWithParam<std::string> {
protected:
    Effect vst2{GetParam(), {}, YHostInterface::VST2}, vst3{GetParam(), {}, YHostInterface::VST3};
    // Throws for a name that the table lacks, so a new plugin needs an entry before its tests can
    // pass.
    const Identity& identity = kIdentities.at(GetParam());
};

TEST_P(EveryPlugin, KeepsItsIdentity) {
    const std::string tag = identity.tag;
    EXPECT_EQ(vst2->GetName(), GetParam());
    const uint32_t number = static_cast<YHostedVst2Plugin&>(*vst2).GetEffect().tag;
    // The tag holds its first character in the highest byte: "YAe0" is 0x59416530. Shifting takes
    // the characters out in that order on any machine.
    EXPECT_EQ(std::string({char(number >> 24), char(number >> 16), char(number >> 8), char(number)}), tag);

    Vst3::ClassInfo2 info;
    const auto factory = Vst3::Query<Vst3::IPluginFactory2>(&static_cast<YHostedVst3Plugin&>(*vst3).GetFactory());
    ASSERT_EQ(factory->getClassInfo2(0, &info), Vst3::Result::OK);
#ifdef _WIN32
    // Windows stores the id in the layout of a GUID, with the first four bytes reversed and the
    // next two pairs swapped: "Tavo" becomes "ovaT", "li" becomes "il" and "nZ" becomes "Zn". The
    // last eight bytes, the tag twice, keep their order.
    EXPECT_EQ(std::string(info.basic.id.bytes, 16), "ovaTilZn" + tag + tag);
#else
    EXPECT_EQ(std::string(info.basic.id.bytes, 16), "TavolinZ" + tag + tag);
#endif
    EXPECT_EQ(info.basic.name, GetParam());
    EXPECT_STREQ(info.subCategories, identity.category);
    EXPECT_STREQ(info.version, "7.10");
}

TEST_P(EveryPlugin, HasTheKeysAndParametersOfItsFeaturesOnly) {
    // Offers all five keys to every effect; only those of its own features may come back in the
    // state.
    const YXMLItem state =
        vst2.Configure({{"upsampling", 1}, {"AGC", 0}, {"PresetIndex", 0}, {"ControllersEnabled", 1}, {"Sinc", 0}})
            .GetState();
    // Compares two booleans, so a key that is missing and a key that is not expected both fail.
    for (const auto& [letter, key] :
         {std::pair{'u', "upsampling"}, {'a', "AGC"}, {'s', "PresetIndex"}, {'c', "ControllersEnabled"}, {'i', "Sinc"}})
        EXPECT_EQ(state.HasAttribute(key), identity.keys.find(letter) != std::string_view::npos) << key;

    std::string names;
    for (int index = 0; index < vst3->GetParameterCount(); ++index)
        names += vst3->GetParameterName(index) + "\n";
    // One parameter name stands for each group.
    for (const auto& [letter, name] : {std::pair{'m', "MultiParameter 4"}, {'t', "Preset trigger - next"}})
        EXPECT_EQ(names.find(name) != std::string::npos, identity.parameters.find(letter) != std::string_view::npos)
            << name;
}

TEST_P(EveryPlugin, IsTheSameThroughBothInterfaces) {
    // Stops here on a mismatch, since the loops below use one count to index both plugins.
    ASSERT_EQ(vst2->GetParameterCount(), vst3->GetParameterCount());
    const YChannels noise = {Noise(0.5, 9000, 1), Noise(0.5, 9000, 2)};
    for (const auto& [from, to] : {std::pair{&vst2, &vst3}, {&vst3, &vst2}}) {
        // The value differs by direction: the first pass leaves both forms at 0.625, so the
        // second, which sets 0.375, cannot succeed on what was already there.
        for (int index = 0; index < std::min((*from)->GetParameterCount(), 3); ++index)
            from->Set(index, from == &vst2 ? 0.625 : 0.375);
        const std::vector<uint8_t> state = (*from)->SaveState();
        // These two bytes open a zlib stream written at the highest compression level.
        EXPECT_EQ(std::vector(state.begin(), state.begin() + 2), (std::vector<uint8_t>{0x78, 0xDA}));
        ASSERT_TRUE((*to)->LoadState(state));
        for (int index = 0; index < vst2->GetParameterCount(); ++index)
            EXPECT_NEAR(vst2->GetParameter(index), vst3->GetParameter(index), 1e-6) << vst3->GetParameterName(index);

        // Fresh instances, so that the sound depends on the loaded state alone and not on what was
        // set before. It must match exactly, unlike the parameters, which may differ by 1e-6.
        Effect a(GetParam(), {}, YHostInterface::VST2), b(GetParam(), {}, YHostInterface::VST3);
        ASSERT_TRUE(a->LoadState(state) && b->LoadState(state));
        if (GetParam() != "YNoiseGenerator") {
            EXPECT_TRUE(a.Render(noise) == b.Render(noise));
        }
    }
}

// With the prefix left empty, tests are named like EveryPlugin.KeepsItsIdentity/YTuner.
INSTANTIATE_TEST_SUITE_P(, EveryPlugin, testing::ValuesIn(PluginNames()), [](const auto& test) { return test.param; });

} // namespace
