/*
 * Makes `YGraphEditor` available to the XML loader as an element.
 */
#include "editors/graphs/YGraphCreators.h"

#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YXmlLoader.h"

void RegisterGraphCreators() {
    YXmlLoader::RegisterControl<YGraphEditor>("grapheditor");
}
