/*
 * Opens the generator editor, the windows it leads to and the envelope editor at single and double
 * size, and saves a picture of each state. The states build on one another: one generator goes
 * from a morphed shape with steps to harmonics, and the envelope from its plain form to a custom
 * one. Nothing compares the pictures, so the test mainly shows that each window can be opened and
 * drawn.
 */
#include "base/files/YPath.h"
#include "editors/envelope/YADSREditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/generator/YSignalGeneratorEditorAdvanced.h"
#include "editors/generator/YSignalGeneratorEditorHarmonicsGenerator.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

/// The pictures go to $TAVOLIN_SCREENSHOTS, to be looked at.
void Keep(const YBitmap& picture, const YString& name) {
    // Without the variable nothing is written, but the caller has already taken the screenshot, so
    // the drawing code runs either way.
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

TEST(GeneratorPictures, EveryWindowAtBothSizes) {
    for (const double size : {1.0, 2.0}) {
        const YString suffix = size == 1 ? "-100" : "-200";
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size));
        // Declared before the window, so it is destroyed after it: the editor inside keeps working
        // on this object through the pointer it is given.
        YSignalGenerator generator;
        generator.shape = 2.3;
        generator.steps.depth = 0.3;
        generator.steps.types[1] = 9;
        generator.steps.types[4] = 20;
        // The shape and the steps were set directly, so the waveform is brought up to date before
        // the first picture.
        generator.UpdateWaveform();

        YWindow window(nullptr, "Generator", "Oscillator");
        auto& editor = window.AddLayout<YLayoutHorizontal>().Create<YSignalGeneratorEditor>("editor", &generator);
        editor.minimumClientSize = {520, 0};
        desktop.Open(window);
        desktop.Advance(20);
        Keep(desktop.Screenshot(window), "generator-shape" + suffix);

        editor.OnEditStepSequencer();
        desktop.Advance(20);
        Keep(desktop.Screenshot(*editor.GetStepSequencerWindow()), "generator-steps" + suffix);
        editor.OnAdvanced();
        desktop.Advance(20);
        Keep(desktop.Screenshot(*editor.GetAdvancedWindow()), "generator-advanced" + suffix);

        // Harmonics are switched on and randomised first, so that this picture and the generator
        // window after it have content to show.
        editor.OnModeButton(YSignalGenerator::Mode::Harmonics);
        editor.OnRandomize(false);
        desktop.Advance(20);
        Keep(desktop.Screenshot(window), "generator-harmonics" + suffix);
        editor.OnHarmonicsGenerator();
        desktop.Advance(20);
        Keep(desktop.Screenshot(*editor.GetHarmonicsGeneratorWindow()), "generator-harmonicsgenerator" + suffix);

        YADSR adsr;
        adsr.parameters[YADSR::Attack] = 0.2;
        adsr.parameters[YADSR::Decay] = 0.3;
        adsr.parameters[YADSR::Sustain] = 0.6;
        adsr.parameters[YADSR::ReleaseTime] = 0.5;
        adsr.parameters[YADSR::AttackShape] = 0.4;
        // Turns the parameters set above into the envelope, before the editor first draws it.
        adsr.ComputeADSR();
        YWindow modulator(nullptr, "Modulator", "Envelope");
        auto& adsrEditor = modulator.AddLayout<YLayoutHorizontal>().Create<YADSREditor>("Envelope.ADSR", &adsr);
        adsrEditor.SetCaption("Envelope");
        desktop.Open(modulator);
        desktop.Advance(20);
        Keep(desktop.Screenshot(modulator), "adsr" + suffix);
        // Setting the switch from code is followed by a direct call of its handler, which carries
        // the state over to the envelope; the check at the end of the loop confirms that it
        // arrived.
        adsrEditor.GetCustomShapeButton().SetSwitched(true);
        adsrEditor.OnModeChange();
        adsrEditor.SetCustomPart(YADSREditor::CustomPart::Attack);
        desktop.Advance(20);
        Keep(desktop.Screenshot(modulator), "adsr-custom" + suffix);
        EXPECT_TRUE(adsr.customShape);
    }
}

} // namespace
