/*
 * Ties three element names to their control classes, so that YXmlLoader can create these controls
 * from XML once this has run.
 */
#include "editors/colors/YColorEditorCreators.h"

#include "editors/colors/YColorButton.h"
#include "editors/colors/YColorEditor.h"
#include "editors/colors/YVector2DEditor.h"
#include "gui/controls/YXmlLoader.h"

void RegisterColorEditorCreators() {
    YXmlLoader::RegisterControl<YColorEditor>("coloreditor");
    YXmlLoader::RegisterControl<YColorSelectButton>("colorselectbutton");
    YXmlLoader::RegisterControl<YVector2DEditor>("vector2deditor");
}
