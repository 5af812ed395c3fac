/*
 * Sends audio through the plugin's processing frame, the layer that codes channels, changes the
 * sampling rate, splits blocks and delays what the effect leaves alone. The tests choose options
 * and parameters, process signals in awkward block lengths, and compare the output with a formula
 * or with the calls that the effect recorded. Options have to be set before InitProcessing, which
 * SetLatency and SetGain call for the test; a parameter set without it afterwards ramps or glides
 * instead of jumping. Error does the comparison for signals, CallLengths for the division into
 * sub-blocks.
 */
#include "base/threads/YThread.h"
#include "plugin/tests/PluginFixture.h"

using namespace YTest;

namespace {

/// The largest difference between `actual` and `expected(i)` delayed, from sample `from` on.
template <class Expected>
double Error(const Samples& actual, int delay, Expected expected, int from = 0) {
    double error = 0;
    for (int i = from; i < int(actual.size()); ++i) {
        // Until the delay has passed, the output is expected to be silent.
        const double difference = std::abs(actual[i] - (i < delay ? 0.0 : expected(i - delay)));
        // std::max would drop a NaN, since comparisons with it are false, and the test would pass.
        // Infinity stays the maximum to the end.
        error = std::isnan(difference) ? INFINITY : std::max(error, difference);
    }
    return error;
}

// Processes one silent block and returns the lengths of the calls it was split into. The records
// stay in rig.effect.calls, so a test can go on to read their other fields.
std::vector<int> CallLengths(TestRig& rig, int length) {
    rig.effect.calls.clear();
    rig.RunBlock(length);
    std::vector<int> lengths;
    for (const auto& call : rig.effect.calls)
        lengths.push_back(call.count);
    return lengths;
}

} // namespace

TEST(ProcessingFrame, ChannelModesKeepUnprocessedSignalsAligned) {
    using enum YChannelMode;
    // The outputs as multiples of left and right, for an effect that halves.
    const struct {
        YChannelMode mode;
        int channels;
        // Row c gives output c. For Mid, the effect halves (L + R) / 2 while (L - R) / 2 passes
        // unchanged, so the left output is (L + R) / 4 + (L - R) / 2 = 0.75 L - 0.25 R.
        double matrix[2][2];
    } cases[] = {{LeftRight, 2, {{0.5, 0}, {0, 0.5}}},
                 {Left, 1, {{0.5, 0}, {0, 1}}},
                 {Right, 1, {{1, 0}, {0, 0.5}}},
                 {Mid, 1, {{0.75, -0.25}, {-0.25, 0.75}}},
                 {Side, 1, {{0.75, 0.25}, {0.25, 0.75}}},
                 {MidSide, 2, {{0.5, 0}, {0, 0.5}}},
                 {LeftNegatedRight, 2, {{0.5, 0}, {0, -0.5}}}};
    const Audio input = Sines(2, 3000);
    for (const auto& test : cases) {
        for (int factor : {1, 2}) {
            TestRig rig;
            rig.plugin.options.channelMode = test.mode;
            rig.plugin.SetUpsamplingFactor(factor);
            rig.SetLatency(10);
            rig.SetGain(0.5);
            EXPECT_EQ(rig.effect.ChannelCount(), test.channels);
            // Blocks of 37 divide neither the signal nor the delay, so their borders fall at
            // changing places in the delay lines.
            const Audio output = rig.Process(input, 37);
            for (int c = 0; c < 2; ++c) {
                const auto mix = [&](int i) {
                    return test.matrix[c][0] * input[0][i] + test.matrix[c][1] * input[1][i];
                };
                // The part that bypasses the effect must be as late as the processed part, or the
                // mix would not match. With upsampling, the first 1500 samples are left out while
                // the filters settle.
                EXPECT_LT(Error(output[c], rig.plugin.GetLatencySamples(), mix, factor > 1 ? 1500 : 0), 1e-4)
                    << "mode " << int(test.mode) << ", factor " << factor;
            }
        }
    }
}

TEST(ProcessingFrame, EveryOneOfEightChannelsIsWritten) {
    const struct {
        YChannelMode mode;
        // One bit per channel, the lowest for channel 0: 0x52 selects channels 1, 4 and 6. The
        // last case shows that outside Surround the enabled bits do not count and only the first
        // two channels are processed.
        unsigned enabled, processed;
    } cases[] = {{YChannelMode::Surround, 0xFF, 0xFF},
                 {YChannelMode::Surround, 0x52, 0x52},
                 {YChannelMode::Surround, 0, 0},
                 {YChannelMode::LeftRight, 0xFF, 0x03}};
    const Audio input = Sines(8, 200);
    for (const auto& test : cases) {
        TestRig rig({.channels = 8});
        rig.plugin.options.channelMode = test.mode;
        rig.plugin.options.surroundChannels = uint8_t(test.enabled);
        rig.SetLatency(7);
        rig.SetGain(0.5);
        // Channels left out of the processing must still arrive, at full level and with the same
        // delay of 7.
        const Audio output = rig.Process(input, 64);
        for (int c = 0; c < 8; ++c)
            EXPECT_LT(Error(output[c], 7, [&](int i) { return input[c][i] * (test.processed >> c & 1 ? 0.5 : 1); }),
                      1e-6);
    }
}

TEST(ProcessingFrame, BypassTakesOverExactlyAtTheReportedLatency) {
    const struct {
        int factor;
        bool linearPhase;
        // The effect's 96 samples are counted at the raised rate, so the host sees 96 / factor; at
        // factor 2 that is 48, plus 768 for the linear-phase filters. Without linear phase nothing
        // is added: 96 / 4 = 24.
        int latency;
    } cases[] = {{1, true, 96}, {2, true, 48 + 768}, {3, true, 32 + 512}, {8, true, 12 + 768}, {4, false, 24}};
    const Audio input = Sines(2, 2000);
    for (const auto& test : cases) {
        TestRig rig;
        rig.plugin.options.highQualityUpsampling = test.linearPhase;
        // Set without SetLatency, whose own InitProcessing would come too early: the single call
        // below has to produce exactly one latency report.
        rig.SetPlain(TestEffect::kDelay, 96);
        rig.plugin.SetUpsamplingFactor(test.factor);
        rig.plugin.InitProcessing();
        ASSERT_EQ(rig.plugin.GetLatencySamples(), test.latency);
        EXPECT_EQ(rig.latencyReports, 1);
        EXPECT_EQ(rig.effect.SampleRate(), 48000 * test.factor);
        EXPECT_EQ(rig.plugin.GetTailSamples(), test.factor == 1 ? 300 : 300 / test.factor + 16384);

        const Audio processed = rig.Process(input, 1000);
        // Only linear phase keeps the waveform, so only then can the output be compared with a
        // delayed input.
        if (test.linearPhase) {
            EXPECT_LT(Error(
                          processed[0], test.latency, [&](int i) { return input[0][i]; }, 1500),
                      1e-4);
        }
        rig.plugin.options.bypass = true;
        const Audio bypassed = rig.Process(input, 61);
        // The same input runs twice, so the bypassed output begins with the end of the first pass.
        // At a latency of 816, sample 0 is input sample 1184. The comparison is exact because
        // bypassing only delays.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(bypassed[1][i], input[1][(i + 2000 - test.latency) % 2000]) << test.factor << "x, sample " << i;
    }
}

TEST(ProcessingFrame, CopesWithTheHostsBuffers) {
    TestRig rig;
    rig.plugin.options.channelMode = YChannelMode::Mid;
    rig.SetGain(0.5);
    // Processes a single sample. Channels that a call does not list become null pointers, as the
    // arrays are filled up with zeros.
    const auto process = [&](std::array<float*, 8> in, std::array<float*, 8> out, bool replacing = true) {
        rig.plugin.ProcessAudio(in.data(), out.data(), 1, replacing);
    };

    float left = 1, right = 0, a = 10, b = 20;
    // Not replacing means adding: 10 + 0.75 and 20 - 0.25, from the matrix of the Mid mode with
    // left 1 and right 0.
    process({&left, &right}, {&a, &b}, false);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0) << "neither the guard nor the coding may reach an input";
    EXPECT_FLOAT_EQ(a, 10.75);
    EXPECT_FLOAT_EQ(b, 19.75);

    // Each output lies in the other channel's input, so both inputs have to be read before either
    // output is written.
    process({&left, &right}, {&right, &left});
    EXPECT_FLOAT_EQ(right, 0.75) << "crossed, in place";
    EXPECT_FLOAT_EQ(left, -0.25);

    left = 1;
    process({&left, nullptr}, {&a, nullptr});
    EXPECT_FLOAT_EQ(a, 0.5) << "a missing channel repeats the one before";
    // With no input at all the outputs must still be written, since a holds 0.5 from the call
    // before. The tolerance admits a tiny remainder.
    process({}, {&a, &b});
    EXPECT_NEAR(a, 0, 1e-12);

    rig.plugin.SetChannelCounts(1, 2);
    // The left output overwrites the only input, which the right output needs too. The second
    // pointer is given but must be ignored, as its 0.75 would change the result.
    process({&left, &right}, {&left, &b});
    EXPECT_FLOAT_EQ(b, 0.5) << "a mono input feeds both channels";

    // The output is now the processed signal minus the input: 0.5 - 1 = -0.5.
    rig.plugin.options.differenceOutput = true;
    left = 1;
    process({&left}, {&a, &b});
    EXPECT_FLOAT_EQ(a, -0.5);
}

// During a suspension the audio thread must not wait but return silence. During a save it waits
// for the end and then processes its block as usual, so saving leaves no gap in the sound.
TEST(ProcessingFrame, ABlockDuringASuspensionIsSilentButOneDuringASaveIsNot) {
    struct SavingEffect : TestEffect {
        void StoreCustom(YStoreContext&) override { whileStoring(); }
        std::function<void()> whileStoring;
    };
    PluginRig rig(YEffectInterface<SavingEffect>);
    Audio output;
    YThread audio([&](YThread&) { output = rig.Process(Audio(2, Samples(8, 1))); });
    {
        // The wait has no limit and stands inside the suspension's scope; a block that waited for
        // the suspension to end would hang the test here.
        const YAudioPlugin::Suspension suspension(rig.plugin);
        audio.Start();
        audio.WaitFor();
    }
    EXPECT_EQ(output, Audio(2, Samples(8, 0)));

    // Runs in the middle of Save, through StoreCustom. The block started here cannot finish before
    // the save does, so the limited wait has to fail.
    rig.GetEffect<SavingEffect>().whileStoring = [&] {
        audio.Start();
        EXPECT_FALSE(audio.WaitFor(30));
    };
    rig.Save();
    audio.WaitFor();
    EXPECT_EQ(output, Audio(2, Samples(8, 1)));
}

TEST(ProcessingFrame, AMovedParameterGlidesOverSubBlocks) {
    TestRig rig;
    rig.plugin.maxLFOBlockSize = 256;
    rig.plugin.SetParameter(kGlide, 0);
    EXPECT_EQ(CallLengths(rig, 1000), std::vector{1000}) << "the first block has nothing to glide from";

    rig.plugin.transport = {.position = 8, .transportSeen = true};
    rig.plugin.SetParameter(kGlide, 1);
    // 1000 samples give three full sub-blocks of 256 and a rest of 232.
    EXPECT_EQ(CallLengths(rig, 1000), (std::vector{256, 256, 256, 232}));
    for (int i = 0; i < 4; ++i) {
        // The position moves evenly from 0 to 1 over the block and the square law is applied
        // afterwards: the second call starts at 0.256, which gives 100 * 0.256 * 0.256 = 6.5536.
        // The transport moves along with the calls, by one unit per 24000 samples.
        EXPECT_NEAR(rig.effect.calls[i].glide, 100 * std::pow(i * 0.256, 2), 1e-9);
        EXPECT_NEAR(rig.effect.calls[i].position, 8 + i * 256 / 24000.0, 1e-12);
    }
    EXPECT_EQ(rig.effect.Value(TestEffect::kGlide), 100);
    EXPECT_EQ(CallLengths(rig, 1000), std::vector{1000});

    rig.plugin.SetParameter(kGlide, 0.5);
    EXPECT_EQ(CallLengths(rig, 200), std::vector{200});
    EXPECT_EQ(CallLengths(rig, 1000), std::vector{1000}) << "the short block has already arrived";

    rig.plugin.SetParameter(kGlide, 0);
    // Panic ends a glide that is still to come, so the next block is not split.
    rig.plugin.Panic();
    EXPECT_EQ(CallLengths(rig, 1000), std::vector{1000});

    // A length that is not positive falls back to 256, leaving 44 of 300 samples for the second
    // call.
    rig.plugin.maxLFOBlockSize = -5;
    rig.plugin.SetParameter(kGlide, 1);
    EXPECT_EQ(CallLengths(rig, 300), (std::vector{256, 44}));
}

// The read-out squares the value: 0.5 gives a factor of 0.25. InitProcessing makes that the
// starting point, so the later change to 1 ramps in a straight line over the first block of 255
// and then holds.
TEST(ProcessingFrame, GainRampsFollowTheReadOutsLaw) {
    TestRig rig;
    rig.SetPlain(TestEffect::kExtra, 0.5);
    rig.plugin.InitProcessing();
    rig.SetPlain(TestEffect::kExtra, 1);
    const Audio output = rig.Process(Audio(2, Samples(510, 1)), 255);
    EXPECT_LT(Error(output[1], 0, [](int i) { return std::min(0.25 + 0.75 * i / 255, 1.0); }), 1e-6);

    struct Mixer : TestEffect {
        void Process(const YTransport&, const float* const* in, float* const* out, int count) override {
            CopyInputToOutput(in, out, count);
            MixWithParameterGain(Parameter(kGain), in, out, count, 2, true);
            MixDryWet(Parameter(kExtra), in, out, count);
        }
    };
    PluginRig mixer(YEffectInterface<Mixer>);
    mixer.SetPlain(TestEffect::kExtra, 0.25);
    const Audio mixed = mixer.Process(Audio(2, Samples(14, 1)), 7);
    // The wet signal is 3 and the dry one 1, so a wet share w gives (1 - w) + 3 * w = 1 + 2 * w.
    // The share falls from 1 to 0.25 during the first 7 samples and is not squared here.
    EXPECT_LT(Error(mixed[0], 0, [](int i) { return 1 + 2 * std::max(1 - 0.75 * i / 7, 0.25); }), 1e-6);
}

TEST(ProcessingFrame, AutomaticGainEvensOutTheLevelAndCanBeMovedIntoTheEffect) {
    TestRig rig;
    // Squared, this halves the level, and evening out a factor of 0.5 takes 6.02 dB. AudioProgress
    // supplies the signal to measure by processing audio in each wait.
    rig.SetPlain(TestEffect::kExtra, std::sqrt(0.5));
    AudioProgress progress(rig);
    EXPECT_TRUE(rig.plugin.RunAutomaticGain(progress));
    EXPECT_EQ(progress.steps, 40);
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(rig.plugin.options.automaticGain);
    EXPECT_NEAR(rig.effect.Value(TestEffect::kGain), 6.02, 0.01);
    EXPECT_EQ(rig.automation.back().first, kGain);

    // A factor of 0 has no level in decibels and leaves the parameter alone, while 100, or 40 dB,
    // is cut to the upper limit of 24.
    rig.plugin.ApplyMeasuredGain(0);
    EXPECT_NEAR(rig.effect.Value(TestEffect::kGain), 6.02, 0.01);
    rig.plugin.ApplyMeasuredGain(100);
    EXPECT_EQ(rig.effect.Value(TestEffect::kGain), 24);

    rig.plugin.options.automaticGain = true;
    rig.plugin.InitProcessing();
    const Audio input = Sines(2, 24000), output = rig.Process(input);
    // The gain is still at 24 dB, so the effect makes the signal about eight times louder; the
    // automatic gain has to take that back within 2000 samples.
    EXPECT_LT(Error(
                  output[0], 0, [&](int i) { return input[0][i]; }, 2000),
              1e-3);
}

TEST(ProcessingFrame, TheSideChainReachesTheEffectInTheModesCoding) {
    struct Listener : TestEffect {
        Listener() : TestEffect({.inputBusCount = 2, .maximumBlockLength = 3}) {}
        void Process(const YTransport& transport, const float* const* in, float* const* out, int count) override {
            EXPECT_LE(count, 3);
            // The side-chain's pointers start kMaxChannels behind those of the main input, however
            // many channels are in use. The effect is thus fed the side-chain in place of its
            // input.
            TestEffect::Process(transport, in + kMaxChannels, out, count);
        }
    };
    PluginRig rig(YEffectInterface<Listener>);
    rig.plugin.options.channelMode = YChannelMode::Side;
    rig.plugin.InitProcessing();
    const Audio output = rig.Process({Samples(8, 1), Samples(8, 1), Samples(8, 6), Samples(8, 2)});
    // The main input gives a mid of 1, which passes by. The side-chain's side, (6 - 2) / 2 = 2,
    // replaces the main one, so left is 1 + 2 and right 1 - 2.
    EXPECT_EQ(output, (Audio{Samples(8, 3), Samples(8, -1)}));
}

// Each bus adds two names, or eight in surround, where channels count from 0. Index 16 thus opens
// the third bus, the second side-chain. The outputs stay at one bus however many inputs there are.
TEST(ProcessingFrame, NamesItsChannels) {
    const auto inputs = [](int busses, bool surround) {
        return YChannelLayout::BuildChannelNames(busses, surround).inputNames;
    };
    EXPECT_EQ(inputs(2, false), (std::vector<YString>{"In L", "In R", "Sidechain L", "Sidechain R"}));
    EXPECT_EQ(inputs(3, false)[5], "Sidechain R 2");
    EXPECT_EQ(inputs(2, true)[15], "Sidechain 7");
    EXPECT_EQ(inputs(3, true)[16], "Sidechain 2 0");
    EXPECT_EQ(YChannelLayout::BuildChannelNames(3, true).outputNames.back(), "Out 7");
}
