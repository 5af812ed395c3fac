/*
 * Turns the caption that `YPresetTree` finds for a preset into row content, leaving `content`
 * untouched without one.
 */
#include "editors/presets/YPresetRows.h"

#include "base/xml/YXMLItem.h"
#include "presets/YPresetTree.h"

bool SetPresetCaption(const YXMLItem& preset, YContent& content) {
    const std::optional<YString> caption = YPresetTree::GetPresetCaption(preset);
    if (!caption)
        return false;
    content = YContent(*caption, kLabelText);
    return true;
}
