// What a strict host and its validator expect of every library, tried through both interfaces.

#include "tests/support/Effect.h"
#include "tools/yhost/YHostedVst2Plugin.h"
#include "tools/yhost/YHostedVst3Plugin.h"

#include <gtest/gtest.h>
#include <random>

using namespace YTest;

namespace {

class StrictHost : public testing::TestWithParam<std::string> {
protected:
    static YHostedVst3Plugin& Vst3Of(Effect& effect) { return static_cast<YHostedVst3Plugin&>(*effect); }
    static YHostedVst2Plugin& Vst2Of(Effect& effect) { return static_cast<YHostedVst2Plugin&>(*effect); }

    /// As a host's user interface sets a value, while no block runs: answers what the plug-in reads back at once.
    static double SetAtOnce(Effect& effect, YHostInterface kind, int index, double value) {
        if (kind == YHostInterface::VST2) {
            Vst2::Effect& vst2 = Vst2Of(effect).GetEffect();
            vst2.setParameter(&vst2, index, float(value));
            return vst2.getParameter(&vst2, index);
        }
        Vst3::IEditController& controller = Vst3Of(effect).GetController();
        EXPECT_EQ(controller.setParamNormalized(Vst3::ParameterId(index), value), Vst3::Result::OK);
        return controller.getParamNormalized(Vst3::ParameterId(index));
    }
    static std::vector<double> ReadAll(Effect& effect) {
        std::vector<double> values;
        for (int index = 0; index < effect->GetParameterCount(); ++index)
            values.push_back(effect->GetParameter(index));
        return values;
    }

    /// VST 2 knows only the first 24 characters.
    std::vector<std::string> names = [this] {
        std::vector<std::string> all;
        for (Effect named(GetParam(), {}, YHostInterface::VST3); int(all.size()) < named->GetParameterCount();)
            all.push_back(named->GetParameterName(int(all.size())));
        return all;
    }();
};

// A host that saves its project while its engine is stopped has processed no block since the user's last edits. What
// it saves must be what it would have saved after a block: a block only brings the same values again.
TEST_P(StrictHost, KeepsEveryValueThatTheHostSetInTheNextState) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> position(0, 1);
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        const char* interfaceName = kind == YHostInterface::VST2 ? "VST 2" : "VST 3";
        Effect stopped(GetParam(), {}, kind), playing(GetParam(), {}, kind);
        const int count = stopped->GetParameterCount();
        for (int round = 0; round < 8; ++round) {
            std::vector<double> readAtOnce;
            for (int index = 0; index < count; ++index) {
                const double value = position(random);
                readAtOnce.push_back(SetAtOnce(stopped, kind, index, value));
                playing->SetParameter(index, value);
            }
            playing.Render(YChannels(2, std::vector<float>(64)));

            Effect fromStopped(GetParam(), {}, kind), fromPlaying(GetParam(), {}, kind);
            ASSERT_TRUE(fromStopped->LoadState(stopped->SaveState()));
            ASSERT_TRUE(fromPlaying->LoadState(playing->SaveState()));
            const std::vector<double> kept = ReadAll(fromStopped), keptAfterBlock = ReadAll(fromPlaying),
                                      ownAfterBlock = ReadAll(playing);
            int ownKept = 0;
            for (int index = 0; index < count; ++index) {
                const size_t i = size_t(index);
                EXPECT_NEAR(kept[i], keptAfterBlock[i], 1e-6)
                    << names[i] << " in round " << round << " through " << interfaceName;
                // What a state keeps at all: assignments that are off, for one, keep nothing.
                if (std::abs(keptAfterBlock[i] - ownAfterBlock[i]) < 1e-6) {
                    EXPECT_NEAR(kept[i], readAtOnce[i], 1e-6)
                        << names[i] << " in round " << round << " through " << interfaceName;
                    ++ownKept;
                }
            }
            EXPECT_GT(ownKept, 0);
        }
    }
}

// A strict validator sets every parameter, bypass and controllers included, and reads it back at once. A host draws a
// stepped parameter as a list or a row of steps, and shows its unit beside the number.
TEST_P(StrictHost, DescribesEveryParameterAsItBehaves) {
    Effect effect(GetParam(), {}, YHostInterface::VST3);
    Vst3::IEditController& controller = Vst3Of(effect).GetController();
    std::mt19937 random(99);
    std::uniform_real_distribution<double> position(0, 1);
    for (int index = 0; index < controller.getParameterCount(); ++index) {
        Vst3::ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(index, info), Vst3::Result::OK);
        const std::string title = YString(info.title).ToUTF8(), unit = YString(info.unit).ToUTF8();
        EXPECT_FALSE(title.empty()) << "parameter " << index;
        // A curve's points keep their order, and the points that it lacks take no value.
        const bool isCurvePoint = title.find(" - Point ") != std::string::npos;
        for (const double value : {1.0, 0.0, position(random), position(random)}) {
            const double snapped = controller.normalizedParamToPlain(info.id, value);
            ASSERT_EQ(controller.setParamNormalized(info.id, value), Vst3::Result::OK);
            if (!isCurvePoint) {
                EXPECT_NEAR(controller.getParamNormalized(info.id), snapped, 1e-6) << title << " set to " << value;
            }
            // A value between the steps that it reports would move when it is read back.
            if (info.stepCount > 0) {
                EXPECT_NEAR(snapped * info.stepCount, std::round(snapped * info.stepCount), 1e-6) << title;
            } else {
                EXPECT_NEAR(snapped, value, 1e-9) << title << " has no steps but snaps";
            }
        }
        if (info.stepCount > 0) {
            EXPECT_NEAR(info.defaultValue * info.stepCount, std::round(info.defaultValue * info.stepCount), 1e-6)
                << title << " defaults to a value between its steps";
        }
        if (index < effect->GetParameterCount() && !unit.empty()) {
            Vst3::String128 text{};
            controller.getParamStringByValue(info.id, 0.5, text);
            EXPECT_TRUE(YString(text).ToUTF8().ends_with(unit)) << title << " in " << unit;
        }
    }
}

TEST_P(StrictHost, GivesHostsTheStepsListsAndUnitsOfKnownParameters) {
    const struct {
        const char *plugin, *title;
        int steps;
        bool list;
        double defaultValue;
        const char* unit;
    } cases[] = {
        {"YFlanger", "Mode", 2, true, 0, ""},
        {"YRingModulator", "Modulate oscillators", 1, false, 0, ""},
        {"YStereoScope", "Playback mode", 4, true, 0, ""},
        {"YStereoScope", "Output gain", 0, false, 0.5, "dB"},
        {"YStereoScope", "Bypass", 1, false, 0, ""},
    };
    Effect effect(GetParam(), {}, YHostInterface::VST3);
    Vst3::IEditController& controller = Vst3Of(effect).GetController();
    for (const auto& known : cases) {
        if (GetParam() != known.plugin)
            continue;
        Vst3::ParameterInfo info{};
        for (int index = 0; index < controller.getParameterCount(); ++index)
            if (controller.getParameterInfo(index, info) == Vst3::Result::OK && YString(info.title) == known.title)
                break;
        ASSERT_EQ(YString(info.title), known.title);
        EXPECT_EQ(info.stepCount, known.steps) << known.title;
        EXPECT_EQ((info.flags & Vst3::kIsList) != 0, known.list) << known.title;
        EXPECT_EQ(info.defaultValue, known.defaultValue) << known.title;
        EXPECT_EQ(YString(info.unit), known.unit) << known.title;
    }
}

// Hosts show the scope's playback mode by a title of its own; stored assignments and links name it by its identifier,
// the empty one, as they always did.
TEST(StrictHostTitles, LeaveTheIdentifierThatOldStatesUse) {
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        Effect scope("YStereoScope", {}, kind);
        EXPECT_EQ(scope->GetParameterName(0), "Playback mode");
        YXMLItem old = scope.GetState(), assignments;
        old.SetAttribute("parameterModeEnum", "Mid");
        ASSERT_TRUE(assignments.LoadFromString(
            "<settings><Controllers><Controller0 Enabled='1' ParameterName='' Controller='7'/></Controllers>"
            "<MultiParameters><MultiParameter0 Enabled='1'><Parameter0 ParameterName=''/></MultiParameter0>"
            "</MultiParameters></settings>"));
        for (const char* name : {"Controllers", "MultiParameters"})
            old.AddSubItem(assignments.RemoveSubItem(*assignments.FindSubItem(name)));
        scope.SetState(old);
        EXPECT_EQ(scope.GetText("Playback mode"), "Mid");
        EXPECT_EQ(scope.GetState().GetAttribute("parameterModeEnum"), "Mid");
    }
}

INSTANTIATE_TEST_SUITE_P(, StrictHost, testing::ValuesIn(PluginNames()), [](const auto& test) { return test.param; });

} // namespace
