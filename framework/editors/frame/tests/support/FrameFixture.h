#pragma once

#include "base/files/YPath.h"
#include "editors/frame/YEditorFrame.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "hosts/YModuleReference.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace YTest {

/// Output = input times an output gain in decibels, which the automatic gain can set, and a second parameter.
class Gainer : public YAudioEffectPlugin {
public:
    enum { kGain, kTone };
    static constexpr YParameterSpec kTable[] = {
        {.id = "gain",
         .name = "Gain",
         .range = YParameters::Continuous(-24, 24, 0),
         .format = YParameters::kDecibelFormat,
         .flags = YParameterFlag::OutputLevel},
        {.id = "tone", .name = "Tone", .range = YParameters::Continuous(0, 1, 0.25)},
    };

    Gainer() : YAudioEffectPlugin(kTable) {}

    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        const float gain = float(std::pow(10.0, Value(kGain) / 20));
        for (int channel = 0; channel < ChannelCount(); ++channel)
            for (int i = 0; i < count; ++i)
                outputs[channel][i] = inputs[channel][i] * gain;
    }
};

inline constexpr YProductDescriptor kGainer{.name = "Gainer",
                                            .tag = "Gain",
                                            .category = "Fx",
                                            .effect = YEffectInterface<Gainer>,
                                            .editorSize = {400, 100},
                                            .style = kSilverBlueStyle};

/// The pictures go to $TAVOLIN_SCREENSHOTS, to be looked at.
inline void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

/// The library's module with the editors' support, as the host adapters make it.
struct EditorModule {
    EditorModule() {
        YDeleteModuleInstance();
        YEditorSupport::Set(&YEditorModule::kSupport);
        reference.emplace();
    }
    ~EditorModule() {
        reference.reset();
        YEditorSupport::Set(nullptr);
    }
    std::optional<YModuleReference> reference;
};

/// A plug-in of a product with its editor open on an imaginary screen.
class FrameFixture : public testing::Test {
protected:
    explicit FrameFixture(const YProductDescriptor& product = kGainer, double size = 1)
        : desktop(BuiltInStyle(product.style.name, size)),
          plugin(std::make_shared<YTavolinAudioEffectPlugin>(product)) {
        plugin->SetSampleRate(48000);
        plugin->InitProcessing();
        window = std::make_unique<YEditorWindow>(*plugin, "Editor");
        window->SetEditorOpen(true);
        desktop.Open(*window);
    }
    ~FrameFixture() override { window.reset(); }

    YEditorFrame& Frame() const { return window->GetFrame(); }
    template <class Control = YControl>
    Control& Get(const YString& id) const {
        auto* control = window->Find<Control>(id);
        if (!control)
            throw std::runtime_error("no control " + id.ToUTF8());
        return *control;
    }
    void Click(const YString& id) {
        desktop.Click(Get(id));
        desktop.Advance(60);
    }
    /// The last samples of blocks of ones through the plug-in, left and right.
    std::pair<float, float> RenderBoth();
    float Render() { return RenderBoth().first; }
    /// Where a caption button is shown.
    YControl& CaptionButton(const YString& id) const;

    EditorModule module;
    Desktop desktop;
    std::shared_ptr<YTavolinAudioEffectPlugin> plugin;
    std::unique_ptr<YEditorWindow> window;
};

} // namespace YTest
