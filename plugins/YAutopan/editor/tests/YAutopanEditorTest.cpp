/*
 * Opens the autopan's editor in a rig and checks its layout at two style sizes, then opens it
 * while a host is busy. The controls are looked up by name, so renaming one in the editor breaks
 * these tests.
 */
#include "plugins/YAutopan/editor/YAutopanEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "editors/parameters/YPluginParameters.h"
#include "modulation-effects/YModulationPluginBase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(AutopanEditorLook, TheLFOsButtonsStandInItsGroupAndItsShapeFillsWhatTheParametersLeave) {
    EXPECT_EQ(kProduct.editor, &CreateYAutopanEditor);
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        auto& effect = rig.GetEffect<YModulationPluginBase>();
        // The oscillator's buttons are expected among the objects owned by the control of the
        // synchronisation parameter.
        YControl* group =
            rig.Find<YPluginParameters>("MainPluginParameters").GetParameterControl(effect.GetSyncIndex());
        ASSERT_TRUE(group);
        std::set<YString> buttons;
        for (const auto& button : group->GetOwnedObjects())
            buttons.insert(button->name);
        EXPECT_TRUE(buttons.contains(u"MIDIReset"_y) && buttons.contains(u"SetAsRate"_y)) << size;

        const auto& shape = rig.Find<YSignalGeneratorEditor>("signaleditor");
        EXPECT_EQ(&shape.GetGenerator(), &effect.Generator());
        // The shape must take at least nine tenths of the window's width, and a height that scales
        // with the style: 150 at size 1, 300 at size 2.
        EXPECT_GE(shape.GetWidth(), window.GetSize().width * 9 / 10) << size;
        EXPECT_GE(shape.GetHeight(), 150 * size) << size;
        rig.OfferPicture("YAutopan");
    }
}

TEST(AutopanEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

} // namespace
