/*
 * Feeds arbitrary bytes as XML through the loading and painting of a style. Each run builds a
 * fresh style, merges the parsed changes into the built-in resources, loads the definition from
 * them and then paints every control type in two states. A YException during loading ends the run
 * quietly, while one thrown during painting leaves the function and so counts as a finding.
 */
#include "base/YException.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/styles/tests/Specimen.h"

// The input is XML that amends the default style. Containers and images have fuzzers of their own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YTexturedStyle style;
    try {
        YXMLItem changes;
        changes.LoadFromMemory({data, size});
        style.LoadBuiltInResources();
        YTest::Amend(style.GetResources(), changes);
        // Comes after the amendment, so that the definition is built from the changed resources.
        style.LoadDefinition();
    } catch (const YException&) {
        return 0;
    }
    for (int type = 0; type < kControlTypeCount; ++type) {
        for (const YDrawState state : {YTest::kIdle, YDrawState{true, true, true, true}}) {
            YTest::Specimen control(YControlType(type), {70, 30}, state);
            control.face = {.to = 0.7, .valueButton = true};
            control.SetCaptionType(state.pressed ? YCaptionType::Small : YCaptionType::None);
            control.Record(style, YColors::Black, [&](YDrawer& drawer) {
                style.PaintControl(control, drawer);
                style.DrawListItem(control, drawer, style.GetClientRects(control).content, {true, true, true});
                style.DrawTreeExpander(control, drawer, control.GetRect(), {5, 5}, false);
            });
        }
    }
    return 0;
}
