#include "base/files/YFile.h"
#include "presets/YPresetFiles.h"
#include "tests/support/Effect.h"
#include "tests/support/SourcePath.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace YTest {
namespace {

/// The state with a preset's settings in it, as loading the preset leaves it.
YXMLItem WithPreset(YXMLItem state, const YXMLItem& preset) {
    for (const YXMLItem* child : preset.GetSubItems())
        state.RemoveChildrenNamed(child->GetName());
    for (const YAttribute& attribute : preset.GetAttributes())
        if (attribute.name != "name")
            state.SetAttribute(attribute.name, attribute.value);
    for (const YXMLItem* child : preset.GetSubItems())
        state.AddSubItem(std::make_unique<YXMLItem>(*child));
    return state;
}

std::optional<YXMLItem> ReadFactoryPresets(const std::string& plugin) {
    const std::string path = SourcePath("plugins/" + plugin + "/FactoryPresets.xml");
    if (!YFile::Exists(path))
        return std::nullopt;
    YXMLItem document;
    document.LoadFromFile(path);
    return document;
}

/// A tone between two notes on the left, for the pitch corrector, and noise on the right, so that a channel swap
/// shows.
YChannels PresetTestSound() {
    constexpr int kLength = 48000;
    Signal left = Sine(452, 0.25, kLength);
    const Signal hiss = Noise(0.02, kLength, 3);
    for (int i = 0; i < kLength; ++i)
        left[i] += hiss[i];
    return {left, Noise(0.2, kLength, 7)};
}

class FactoryPresets : public testing::TestWithParam<std::string> {};

/// Every preset loads in range, sounds, and comes back whole through the state; and no two sound alike.
TEST_P(FactoryPresets, LoadSoundAndRoundTripThroughTheState) {
    const std::optional<YXMLItem> document = ReadFactoryPresets(GetParam());
    if (!document)
        GTEST_SKIP() << GetParam() << " measures or shows, and has no sound of its own to vary";
    const std::vector<YXMLItem*> presets = document->GetSubItems("preset");
    EXPECT_GE(presets.size(), 8u);

    // The library holds the presets as they stand in the source.
    const YBytes library = YFile::Load(PluginPath(GetParam(), YHostInterface::VST2));
    const YBytes source = YFile::Load(SourcePath("plugins/" + GetParam() + "/FactoryPresets.xml"));
    EXPECT_NE(std::search(library.begin(), library.end(), source.begin(), source.end()), library.end());

    Effect effect(GetParam());
    const YXMLItem defaults = effect.GetState();
    const YChannels input = PresetTestSound();
    std::vector<std::pair<YString, YChannels>> outputs;
    for (const YXMLItem* preset : presets) {
        const YString name = preset->GetAttribute("name");
        SCOPED_TRACE(name.ToUTF8());
        EXPECT_FALSE(name.IsEmpty());
        effect.SetState(WithPreset(defaults, *preset));
        const YChannels output = effect.Render(input);
        for (const Signal& channel : output) {
            EXPECT_TRUE(std::ranges::all_of(channel, [](float sample) { return std::isfinite(sample); }));
            EXPECT_GT(RMS(channel), 1e-3);
        }

        // A value outside its range would come back clamped.
        const YXMLItem state = effect.GetState();
        for (const YAttribute& attribute : preset->GetAttributes()) {
            if (attribute.name.StartsWith("parameter")) {
                EXPECT_EQ(state.GetAttribute(attribute.name), attribute.value) << attribute.name.ToUTF8();
            }
        }
        Effect again(GetParam());
        again.SetState(state);
        EXPECT_TRUE(again.GetState() == state);
        outputs.emplace_back(name, output);
    }

    // Two presets differ by at least 1% of the sound, -40 dB, on some channel.
    for (size_t a = 0; a < outputs.size(); ++a)
        for (size_t b = a + 1; b < outputs.size(); ++b) {
            double difference = 0;
            for (size_t c = 0; c < outputs[a].second.size(); ++c) {
                const Signal &one = outputs[a].second[c], &other = outputs[b].second[c];
                Signal apart(one.size());
                for (size_t i = 0; i < one.size(); ++i)
                    apart[i] = one[i] - other[i];
                difference = std::max(difference, RMS(apart) / std::max(RMS(one), RMS(other)));
            }
            EXPECT_GT(difference, 0.01) << outputs[a].first.ToUTF8() << " sounds like " << outputs[b].first.ToUTF8();
        }
}

/// A new user has no presets of their own, so the host's "next" and "previous" triggers step through the factory's.
TEST_P(FactoryPresets, TheHostsTriggersStepThroughThemForANewUser) {
    const std::optional<YXMLItem> document = ReadFactoryPresets(GetParam());
    if (!document)
        GTEST_SKIP() << GetParam() << " has no factory presets";
    Effect effect(GetParam());
    const int next = effect->FindParameter("Preset trigger - next");
    const int previous = effect->FindParameter("Preset trigger - previous");
    const std::vector<YXMLItem*> presets = document->GetSubItems("preset");
    const YChannels quiet(2, Signal(512));
    const auto pulse = [&](int trigger) {
        effect->SetParameter(trigger, 1);
        effect.Render(quiet);
        effect->SetParameter(trigger, 0);
        effect.Render(quiet);
    };
    // The parameters of the preset that is loaded now.
    const auto shows = [&](const YXMLItem& preset) {
        const YXMLItem state = effect.GetState();
        for (const YAttribute& attribute : preset.GetAttributes())
            if (attribute.name.StartsWith("parameter") && state.GetAttribute(attribute.name) != attribute.value)
                return false;
        return true;
    };
    pulse(next);
    EXPECT_TRUE(shows(*presets[1])) << presets[1]->GetAttribute("name").ToUTF8();
    pulse(next);
    EXPECT_TRUE(shows(*presets[2])) << presets[2]->GetAttribute("name").ToUTF8();
    pulse(previous);
    pulse(previous);
    pulse(previous);
    EXPECT_TRUE(shows(*presets.back())) << "wraps round to " << presets.back()->GetAttribute("name").ToUTF8();
}

/// A user's bank, taken into a folder of their document, steps alike in both formats: one file serves a library
/// loaded through either interface, and the stored form of each preset reads back to the same settings.
TEST_P(FactoryPresets, ABankInAFolderOfTheUsersDocumentLoadsAlikeInBothFormats) {
    const std::optional<YXMLItem> document = ReadFactoryPresets(GetParam());
    if (!document)
        GTEST_SKIP() << GetParam() << " has no factory presets";
    // In the reverse order, so that a library that fell back on its factory presets would step elsewhere.
    std::vector<YXMLItem*> presets = document->GetSubItems("preset");
    std::ranges::reverse(presets);
    YXMLItem shared("Directory");
    for (const YXMLItem* preset : presets)
        shared.AddSubItem(std::make_unique<YXMLItem>(*preset));
    const YString documentPath = YPresetFiles::GetPath(YString(GetParam()) + "presets.xml");
    const TemporaryFolder banks;
    const YString bankPath = banks.Path("shared." + std::string(YPresetFiles::kBankExtension));
    YPresetFiles::ExportDirectory(shared, bankPath);
    YXMLItem user("presets");
    YXMLItem& folder = user.AddSubItem(std::make_unique<YXMLItem>("Directory"));
    folder.SetAttribute("Name", "Imported");
    YPresetFiles::ImportDirectory(folder, YPresetFiles::ReadBank(bankPath));
    YPresetFiles::Write(user, documentPath);

    Effect vst2(GetParam(), {}, YHostInterface::VST2), vst3(GetParam(), {}, YHostInterface::VST3);
    const YChannels quiet(2, Signal(512));
    const auto parameters = [](const YXMLItem& state) {
        std::vector<std::pair<YString, YString>> values;
        for (const YAttribute& attribute : state.GetAttributes())
            if (attribute.name.StartsWith("parameter"))
                values.emplace_back(attribute.name, attribute.value);
        return values;
    };
    for (size_t step = 1; step <= presets.size(); ++step) {
        for (Effect* effect : {&vst2, &vst3}) {
            const int next = (*effect)->FindParameter("Preset trigger - next");
            (*effect)->SetParameter(next, 1);
            effect->Render(quiet);
            (*effect)->SetParameter(next, 0);
            effect->Render(quiet);
        }
        const YXMLItem& expected = *presets[step % presets.size()];
        SCOPED_TRACE(expected.GetAttribute("name").ToUTF8());
        const YXMLItem state = vst2.GetState();
        for (const auto& [name, value] : parameters(expected))
            EXPECT_EQ(state.GetAttribute(name), value) << name.ToUTF8();
        EXPECT_EQ(parameters(vst3.GetState()), parameters(state));
    }
    YFile::Delete(documentPath);
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, FactoryPresets, testing::ValuesIn(PluginNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace YTest
