#include "plugins/YTremolo/editor/YTremoloEditor.h"
#include "dsp/generator/YWaveShapes.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "gui/toolkit/values/YControlValue.h"
#include "plugins/YTremolo/YTremoloAudioEffectPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

/// The values scaled to 0..1 and sorted: a shape's distribution, whatever its phase and the depth.
std::vector<double> Distribution(std::vector<double> values) {
    const auto [low, high] = std::ranges::minmax(values);
    for (double& value : values)
        value = (value - low) / (high - low);
    std::ranges::sort(values);
    return values;
}

/// Of two distributions of as many values: the mean distance, which the few samples of a sharp edge, falling anywhere
/// between two, hardly move.
double MeanDistance(const std::vector<double>& a, const std::vector<double>& b) {
    EXPECT_EQ(a.size(), b.size());
    double distance = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        distance += std::abs(a[i] - b[i]) / double(a.size());
    return distance;
}

TEST(TremoloEditor, TheShapeThatTheEditorChoosesIsTheOneThatTheAudioFollows) {
    EXPECT_EQ(kProduct.editor, &CreateYTremoloEditor);
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    auto& effect = rig.GetEffect<YModulationPluginBase>();
    auto& editor = rig.Find<YSignalGeneratorEditor>("signaleditor");
    // 4 Hz: a cycle is 12000 samples.
    constexpr int kCycle = 12000;
    for (const double shape : {YWaveShapes::Triangle, YWaveShapes::Rectangle, YWaveShapes::Sine}) {
        editor.SelectShape(int(shape));
        rig.Advance(60);
        const auto readWave = [&] {
            std::vector<double> wave;
            const YMutexLocker locker(effect.Lock());
            for (int i = 0; i < kCycle; ++i)
                wave.push_back(effect.Generator().LookupWave(double(i) / kCycle));
            return wave;
        };
        // While the host plays, a worker builds the new table; until it is in, the old one sounds. The jump into the
        // new shape is then smoothed over a second. So the cycle that counts is one that the next one repeats.
        constexpr int kBlock = 480, kSettled = 60000 / kBlock;
        const auto playCycle = [&] {
            std::vector<double> gains;
            for (int block = 0; block < kCycle / kBlock; ++block) {
                const std::vector<float> output = rig.Process(std::vector<float>(kBlock, 1.0f));
                gains.insert(gains.end(), output.begin(), output.end());
            }
            return Distribution(gains);
        };
        std::vector<double> heard, wave;
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            for (int block = 0; block < kSettled; ++block)
                rig.Process(std::vector<float>(kBlock, 1.0f));
            wave = readWave();
            heard = playCycle();
            if (MeanDistance(heard, playCycle()) < 1e-4 && wave == readWave())
                break;
        }
        {
            const YMutexLocker locker(effect.Lock());
            EXPECT_EQ(effect.Generator().shape, shape);
        }
        // Between the built-in shapes the distance is 0.05 and more.
        EXPECT_LT(MeanDistance(heard, Distribution(wave)), 0.01) << "shape " << shape;
    }
}

TEST(TremoloEditor, AStateThatTheHostLoadsShowsInTheShapeEditor) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    auto& editor = rig.Find<YSignalGeneratorEditor>("signaleditor");
    editor.SelectShape(int(YWaveShapes::Rectangle));
    rig.Advance(60);
    const std::vector<uint8_t> rectangle = rig.SaveState();
    editor.SelectShape(int(YWaveShapes::Triangle));
    rig.Advance(60);
    const YString triangleText = rig.Find<YControlValue>("Shape").GetValue()->GetText();

    rig.LoadState(rectangle);
    rig.Advance(100);
    EXPECT_EQ(rig.GetEffect<YModulationPluginBase>().Generator().shape, YWaveShapes::Rectangle);
    EXPECT_NE(rig.Find<YControlValue>("Shape").GetValue()->GetText(), triangleText);
}

TEST(TremoloEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

TEST(TremoloEditorLook, TheShapeFillsWhatTheParametersLeaveAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        const auto& shape = rig.Find<YSignalGeneratorEditor>("signaleditor");
        EXPECT_GE(shape.GetWidth(), window.GetSize().width * 3 / 4);
        EXPECT_GE(shape.GetHeight(), 200 * size);
        rig.OfferPicture("YTremolo");
    }
}

} // namespace
