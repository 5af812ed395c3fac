#include "editors/generator/YGeneratorEditorCreators.h"

#include "editors/generator/YSignalGeneratorEditor.h"
#include "gui/controls/YXmlLoader.h"

void RegisterGeneratorEditorCreators() {
    // An editor made from a description edits a generator of its own, which its "type" and stored state fill.
    YXmlLoader::RegisterControl<YSignalGeneratorEditor>("signalgeneratoreditor");
}
