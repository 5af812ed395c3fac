#include "platform/YClock.h"
#include "tests/hostile/Hostile.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace YHostile {
namespace {

/// Plays one block of noise of any length through every channel of the set-up, and answers whether all came out finite.
bool PlayNoise(YHostedPlugin& plugin, int frames, unsigned seed) {
    const int channels = plugin.GetSetup().channels;
    YChannels inputs(channels), outputs(channels, std::vector<float>(frames));
    std::array<float*, 8> in{}, out{};
    for (int channel = 0; channel < channels; ++channel) {
        inputs[channel] = Noise(0.5, frames, seed + channel);
        in[channel] = inputs[channel].data();
        out[channel] = outputs[channel].data();
    }
    plugin.Process(in.data(), out.data(), frames);
    return AllFinite(outputs);
}

TEST_P(Hostile, SurvivesEveryParameterAtItsEndsAndAtRandomWithMIDIAndTransport) {
    SKIP_WHEN_EMULATED();
    Effect effect = Make();
    YHostedPlugin& plugin = *effect;
    std::mt19937 random(11);
    const auto below = [&](int limit) { return int(random() % unsigned(limit)); };
    const int count = plugin.GetParameterCount();
    const auto position = [&] { return std::array{0.0, 1.0, random() / 4294967296.0}[below(3)]; };
    for (int block = 0; block < Scaled(60); ++block) {
        // All of them now and then, and a few in every block.
        if (block % 20 == 0)
            for (int index = 0; index < count; ++index)
                plugin.SetParameter(index, position());
        for (int change = 0; change < 8; ++change)
            plugin.SetParameter(below(count), position());
        const int frames = std::array{0, 1, 17, 512, 1024, 3000}[below(6)];
        for (int event = below(4); event > 0; --event)
            plugin.SendMIDI(
                {{uint8_t(0x80 + below(0x70)), uint8_t(below(128)), uint8_t(below(128))}, frames ? below(frames) : 0});
        if (below(8) == 0) {
            plugin.transport = {.playing = below(2) == 0,
                                .tempo = std::array{1.0, 60.0, 120.0, 999.0}[below(4)],
                                .position = below(2) ? -4.0 + below(100000) / 7.0 : 0,
                                .numerator = 1 + below(16),
                                .denominator = 1 << below(5),
                                .cycleStart = double(below(8)),
                                .cycleEnd = double(below(16))};
        }
        ASSERT_TRUE(PlayNoise(plugin, frames, block)) << "block " << block;
    }
}

TEST_P(Hostile, SpendsNoMoreOnSilenceThanOnAudio) {
    SKIP_WHEN_EMULATED();
    if (kSanitized)
        GTEST_SKIP() << "sanitizers change what things cost";
    constexpr int length = 480000;
    Effect effect = Make();
    effect.Render(StereoNoise(48000, 3));
    // Where it can, the processor time of this thread, which renders, so that other programs count for nothing.
    const auto time = [&](const YChannels& sound) {
        const int64_t start = YClock::GetWorkMicroseconds();
        effect.Render(sound);
        return double(YClock::GetWorkMicroseconds() - start) * 1e-6;
    };
    // The least of a few rounds, so that other programs on the machine count for little.
    const YChannels audio = StereoNoise(length, 5), silence(2, Signal(length));
    double audioTime = 1e9, silenceTime = 1e9;
    for (int round = 0; round < 3; ++round) {
        audioTime = std::min(audioTime, time(audio));
        silenceTime = std::min(silenceTime, time(silence));
    }
    EXPECT_LE(silenceTime, 1.5 * audioTime + 0.005) << "audio took " << audioTime << " s";
}

/// Sets every parameter at random but the preset triggers, which would load a preset into the first of two instances
/// to compare, and glide there.
void Scramble(YHostedPlugin& plugin, unsigned seed) {
    std::mt19937 random(seed);
    for (int index = 0; index < plugin.GetParameterCount(); ++index)
        if (const double value = random() / 4294967296.0; plugin.GetParameterName(index).find("Preset trigger") != 0)
            plugin.SetParameter(index, value);
    PlayNoise(plugin, 0, seed);
}

/// Restarts both from the start of the song, and gives the largest difference between their sounds. A stored number
/// is rounded to its text, so that a state's sound is that of its settings to within about 1e-6.
double SoundDifference(Effect& a, Effect& b) {
    const YChannels noise = StereoNoise(20000);
    for (Effect* effect : {&a, &b}) {
        (*effect)->transport = {};
        (*effect)->Prepare((*effect)->GetSetup());
    }
    return LargestDifference(a.Render(noise), b.Render(noise));
}

TEST_P(Hostile, ComesBackTheSameFromItsState) {
    Effect first = Make();
    Scramble(*first, 5);
    Effect second = Make();
    ASSERT_TRUE(second->LoadState(first->SaveState()));
    if (!IsRandom()) {
        EXPECT_LE(SoundDifference(first, second), 1e-4);
    }

    // What a state leaves out (an unused assignment, say) comes back at its default, and then stays.
    const std::vector<uint8_t> saved = second->SaveState();
    Effect third = Make();
    ASSERT_TRUE(third->LoadState(saved));
    YXMLItem before, after;
    before.LoadAutoDetect(saved);
    after.LoadAutoDetect(third->SaveState());
    EXPECT_TRUE(before == after);
    for (int index = 0; index < first->GetParameterCount(); ++index)
        EXPECT_NEAR(third->GetParameter(index), second->GetParameter(index), 1e-6) << second->GetParameterName(index);
}

/// Every item of a document, depth first.
void Collect(YXMLItem& item, std::vector<YXMLItem*>& items) {
    items.push_back(&item);
    for (const auto& child : item.GetSubItems())
        Collect(*child, items);
}

TEST_P(Hostile, SurvivesDamagedStatesAndStillPlays) {
    SKIP_WHEN_EMULATED();
    Effect effect = Make();
    Scramble(*effect, 9);
    const std::vector<uint8_t> saved = effect->SaveState();
    std::mt19937 random(3);
    const auto tryState = [&](std::span<const uint8_t> state, const std::string& what) {
        effect->LoadState(state);
        ASSERT_TRUE(PlayNoise(*effect, 300, random())) << what;
    };

    for (const size_t length : {size_t(0), size_t(1), size_t(2), saved.size() / 2, saved.size() - 1})
        tryState(std::span(saved).first(length), "truncated to " + std::to_string(length));
    for (int trial = 0; trial < Scaled(10); ++trial)
        tryState(std::span(saved).first(random() % saved.size()), "truncated at random");

    YXMLItem document;
    ASSERT_TRUE(document.LoadAutoDetect(saved));
    const std::vector<uint8_t> text = document.SaveToBuffer();
    for (const std::vector<uint8_t>* original : {&saved, &text})
        for (int trial = 0; trial < Scaled(10); ++trial) {
            std::vector<uint8_t> flipped = *original;
            for (int flip = 0; flip <= trial % 4; ++flip)
                flipped[random() % flipped.size()] ^= uint8_t(1 << random() % 8);
            tryState(flipped, "with flipped bits");
        }

    // Each attribute takes a few of these in turn, and all of them at larger sizes; at smaller ones only some
    // attributes are tried.
    const char* const kValues[] = {"1e308", "-1e308", "-1",  "",           "rubbish",     "nan",
                                   "-inf",  "1e-320", "0x7", "4294967297", "-2147483648", "99999999999999999999"};
    constexpr int kCount = std::size(kValues);
    const int stride = std::max(1, int(std::lround(1 / Scale())));
    std::vector<YXMLItem*> items;
    Collect(document, items);
    int attribute = 0;
    for (YXMLItem* item : items)
        for (const YAttribute& original : std::vector(item->GetAttributes().begin(), item->GetAttributes().end())) {
            if (attribute++ % stride != 0)
                continue;
            for (int value = 0; value < std::min(kCount, Scaled(1)); ++value) {
                const char* damage = kValues[(attribute + value) % kCount];
                item->SetAttribute(original.name, damage);
                tryState(document.SaveToBuffer(),
                         original.name.ToUTF8() + "=\"" + damage + "\" in <" + item->GetName().ToUTF8() + ">");
            }
            item->SetAttribute(original.name, original.value);
        }

    ASSERT_TRUE(effect->LoadState(saved));
    if (!IsRandom()) {
        Effect fresh = Make();
        ASSERT_TRUE(fresh->LoadState(saved));
        EXPECT_LE(SoundDifference(effect, fresh), 1e-4) << "it plays differently after the damage";
    }
}

TEST_P(Hostile, ProcessesWhileAnotherThreadSetsParametersAndStates) {
    SKIP_WHEN_EMULATED();
    Effect effect = Make();
    YHostedPlugin& plugin = *effect;
    const std::vector<uint8_t> defaults = plugin.SaveState();
    std::atomic<bool> done = false, finite = true;
    std::thread audio([&] {
        for (unsigned block = 0; !done; ++block)
            if (!PlayNoise(plugin, 1 + block % 700, block))
                finite = false;
    });
    std::mt19937 random(13);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(100, Scaled(100)));
    while (std::chrono::steady_clock::now() < until) {
        for (int index = 0; index < plugin.GetParameterCount(); ++index)
            plugin.SetParameter(index, random() / 4294967296.0);
        const std::vector<uint8_t> state = plugin.SaveState();
        plugin.LoadState(random() % 2 ? state : defaults);
    }
    done = true;
    audio.join();
    EXPECT_TRUE(finite);
}

INSTANTIATE_TEST_SUITE_P(, Hostile, testing::ValuesIn(EveryCase()), CaseName);

} // namespace
} // namespace YHostile
