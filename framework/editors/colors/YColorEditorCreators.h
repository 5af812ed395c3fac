#pragma once

/// Makes "coloreditor", "colorselectbutton" and "vector2deditor" known to `YXmlLoader`. Again does no harm.
void RegisterColorEditorCreators();
