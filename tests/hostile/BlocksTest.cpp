#include "tests/hostile/Hostile.h"
#include "tools/yhost/YHostedVst3Plugin.h"

#include <limits>
#include <set>

namespace YHostile {
namespace {

constexpr double kRates[] = {44100, 8000, 384000, 48000, 96000, 192000, 22050, 88200, 176400, 32000, 11025};
constexpr int kAnnounced = 512;
// Empty, one, odd, the announced length, the largest that a host asks for, and more than announced.
constexpr int kBlocks[] = {0, 1, 37, kAnnounced, 8192, 0, 1, 700};

/// The variants that a state can ask for: each channel mode, and each upsampling factor.
std::vector<std::pair<const char*, std::string>> Variants(const YXMLItem& state) {
    std::vector<std::pair<const char*, std::string>> variants = {{"", ""}};
    if (state.HasAttribute("ChannelMode"))
        for (const char* mode : {"Left", "Right", "Mono", "Stereo", "Mono + Stereo", "Left + Right (neg)", "Surround"})
            variants.emplace_back("ChannelMode", mode);
    if (state.HasAttribute("upsampling"))
        for (const char* factor : {"2", "4", "8", "16"})
            variants.emplace_back("upsampling", factor);
    return variants;
}

/// Plays the hostile sequence of blocks and says what went wrong, if anything.
std::string PlayBlocks(YHostedPlugin& plugin, bool inPlace, unsigned seed) {
    const int channels = plugin.GetSetup().channels;
    for (const int frames : kBlocks) {
        YChannels inputs(channels), outputs(channels);
        std::array<float*, 8> inputPointers{}, outputPointers{};
        for (int channel = 0; channel < channels; ++channel) {
            inputs[channel] = Noise(0.5, frames, seed++);
            outputs[channel].assign(frames, std::numeric_limits<float>::quiet_NaN());
            inputPointers[channel] = inputs[channel].data();
            outputPointers[channel] = inPlace ? inputs[channel].data() : outputs[channel].data();
        }
        const YChannels original = inputs;
        plugin.Process(inputPointers.data(), outputPointers.data(), frames);
        if (!AllFinite(inPlace ? inputs : outputs))
            return "a block of " + std::to_string(frames) + " frames left a sample unwritten or not finite";
        if (!inPlace && inputs != original)
            return "a block of " + std::to_string(frames) + " frames changed its input";
    }
    return {};
}

TEST_P(Hostile, WritesEveryOutputSampleAtAnyRateBlockAndLayout) {
    Effect effect = Make();
    const YXMLItem defaults = effect.GetState();
    const int rates = std::min<int>(std::size(kRates), Scaled(3));
    unsigned seed = 1;
    for (const auto& [attribute, value] : Variants(defaults)) {
        YXMLItem state = defaults;
        if (*attribute)
            state.SetAttribute(attribute, YString(value.c_str()));
        for (int rate = 0; rate < rates; ++rate)
            for (const int channels : {1, 2, 8}) {
                if (!effect->Prepare({kRates[rate], kAnnounced, channels}))
                    continue;
                effect.SetState(state);
                for (const bool inPlace : {false, true}) {
                    const std::string fault = PlayBlocks(*effect, inPlace, seed += 100);
                    ASSERT_EQ(fault, "") << (*attribute ? std::string(attribute) + "=" + value : "defaults") << " at "
                                         << kRates[rate] << " Hz, " << channels << " channels"
                                         << (inPlace ? ", in place" : "");
                }
            }
    }
}

// At rest every effect, its modulators included, must sound the same however the blocks fall.
TEST_P(Hostile, SoundsTheSameHoweverTheHostCutsBlocks) {
    if (IsRandom())
        GTEST_SKIP() << "its sound depends on more than its input";
    constexpr int kLongest = 4096;
    const YHostSetup setup{48000, kLongest, 2};
    const YChannels sound = StereoNoise(Scaled(48000));
    const int length = int(sound[0].size());
    Effect whole = Make(setup), cut = Make(setup);
    const YChannels expected = whole.Render(sound);

    std::mt19937 random(7);
    YChannels source = sound, result(2, std::vector<float>(length));
    for (int start = 0; start < length;) {
        const int frames = std::min(length - start, std::array{0, 1, 3, 64, 511, kLongest}[random() % 6]);
        std::array<float*, 2> inputs{&source[0][start], &source[1][start]},
            outputs{&result[0][start], &result[1][start]};
        cut->Process(inputs.data(), outputs.data(), frames);
        start += frames;
    }
    EXPECT_LE(LargestDifference(expected, result), 1e-5);
}

/// The lag at which the output best matches the input, which a click would not show through a pitch shifter's grains.
/// White noise needs only a stretch of the output for that.
int MeasureLatency(Effect& effect) {
    constexpr int kLongest = 4096, kStretch = 2048;
    const Signal input = Noise(0.5, 2 * kLongest + kStretch);
    const Signal output = effect.Render(input)[0];
    int best = -1;
    double bestSum = 0;
    for (int lag = 0; lag < kLongest; ++lag) {
        double sum = 0;
        for (int i = 2 * kLongest; i < 2 * kLongest + kStretch; ++i)
            sum += double(output[i]) * input[i - lag];
        if (std::abs(sum) > bestSum)
            bestSum = std::abs(sum), best = lag;
    }
    return best;
}

void Bypass(Effect& effect, YHostInterface kind) {
    if (kind == YHostInterface::VST2) {
        effect.Configure({{"Bypass", 1}});
        return;
    }
    auto& plugin = static_cast<YHostedVst3Plugin&>(*effect);
    Vst3::ParameterInfo parameter{};
    for (int index = 0; index < plugin.GetController().getParameterCount(); ++index)
        if (plugin.GetController().getParameterInfo(index, parameter) == Vst3::Result::OK &&
            parameter.flags & Vst3::kIsBypass)
            plugin.SetParameterById(parameter.id, 1);
    plugin.Prepare(plugin.GetSetup());
}

// Their output does not follow their input at a fixed delay: the generators make their own sound, the vibrato
// modulates its delay, the ring modulator multiplies, and the frequency shifter's all-pass network delays each
// frequency by a different amount (and so it reports none).
const std::set<std::string> kNoFixedDelay = {"YNoiseGenerator", "YOscillator", "YVibrato", "YRingModulator",
                                             "YFreqShifter"};

TEST_P(Hostile, ReportsTheLatencyThatItHasInBypassToo) {
    Effect effect = Make();
    const int latency = effect->GetLatency();
    if (!kNoFixedDelay.contains(Name())) {
        EXPECT_EQ(MeasureLatency(effect), latency);
    }

    Bypass(effect, GetParam().kind);
    EXPECT_EQ(effect->GetLatency(), latency) << "in bypass";
    EXPECT_EQ(MeasureLatency(effect), latency) << "in bypass";
}

} // namespace
} // namespace YHostile
