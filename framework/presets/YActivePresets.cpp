/*
 * Loads a product's active presets and decodes the settings of one on request. Read clears the old
 * list first, so a missing file leaves it empty.
 */
#include "presets/YActivePresets.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "presets/YPresetFiles.h"

void YActivePresets::Read(const YString& productName) {
    entries_.clear();
    GuardEntry("LoadActivePresets", [&] {
        const YString path = YPresetFiles::GetPath(productName + u"presets.active"_y);
        if (!YFile::Exists(path))
            return;
        const YXMLItem file = YPresetFiles::Read(path);
        for (const YXMLItem* preset : file.GetSubItems(YPresetTree::kPreset))
            entries_.emplace_back(file.GetAttribute("NamePrefix") + preset->GetAttribute("Name"), preset->GetText());
    });
}

YXMLItem YActivePresets::GetSettings(int index) const {
    // Checked here because operator[] on a vector does not check its index.
    if (index < 0 || index >= GetCount())
        ThrowIndexOutOfRange();
    return YPresetTree::DecodePresetData(entries_[index]);
}
