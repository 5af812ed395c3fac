/*
 * Finds, packs, marks and merges the presets of a document in memory. CollectPresets walks the
 * folders and returns pointers into the tree, through which CompressPresets and SetExchangeIndex
 * change the presets in place. CopyPresetData undoes what Compress did, and MergePresets joins two
 * trees folder by folder. Names are compared without regard to case.
 */
#include "presets/YPresetTree.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"

#include <map>

namespace YPresetTree {

namespace {

constexpr char kCompressed[] = "compressed";

using NameIndex = std::map<YString, YXMLItem*, YLessNoCase>;

NameIndex IndexByName(const YXMLItem& folder, const YString& kind, const YString& nameKey) {
    NameIndex index;
    // Of several children with the same name, emplace keeps the first.
    for (YXMLItem* child : folder.GetSubItems(kind))
        index.emplace(child->GetRequiredAttribute(nameKey), child);
    return index;
}

void Compress(YXMLItem& preset) {
    YXMLItem stored(preset.GetName());
    // The whole element goes in, name and exchange index included, so decoding gives back the
    // complete plain form.
    stored.SetBinaryBuffer(preset.SaveCompressedToBuffer(), false);
    stored.SetAttribute(kCompressed, "1");
    // What the document's own operations go by stays in sight.
    for (const char* key : {kPresetName, kExchangeIndex})
        if (const YString* value = preset.FindAttribute(key))
            stored.SetAttribute(key, *value);
    // Assigned in place, so pointers to the element, such as those of CollectPresets, stay valid.
    preset = std::move(stored);
}

} // namespace

std::vector<YXMLItem*> CollectPresets(const YXMLItem& folder) {
    std::vector<YXMLItem*> presets = folder.GetSubItems(kPreset);
    for (const YXMLItem* child : folder.GetSubItems(kFolder)) {
        const std::vector<YXMLItem*> inner = CollectPresets(*child);
        presets.insert(presets.end(), inner.begin(), inner.end());
    }
    return presets;
}

YXMLItem CopyPresetData(const YXMLItem& preset) {
    // The presence of the mark decides, whatever its value.
    return preset.HasAttribute(kCompressed) ? DecodePresetData(preset) : preset;
}

YXMLItem DecodePresetData(const YXMLItem& preset) {
    YXMLItem data;
    if (!data.LoadAutoDetect(preset.GetBinaryData(false)))
        throw YException(TranslateString("The XML does not contain any elements."), YErrorCode::StreamIO);
    return data;
}

int CompressPresets(YXMLItem& folder) {
    int count = 0;
    for (YXMLItem* preset : CollectPresets(folder)) {
        if (!preset->HasAttribute(kPresetName))
            return 0;
        if (!preset->HasAttribute(kCompressed)) {
            Compress(*preset);
            ++count;
        }
    }
    return count;
}

std::optional<YString> GetPresetCaption(const YXMLItem& preset) {
    const YString* name = preset.FindAttribute(kPresetName);
    if (!name)
        return std::nullopt;
    return name->IsEmpty() ? u"Unnamed preset"_y : *name;
}

int SetExchangeIndex(YXMLItem& folder, bool all, int index) {
    int count = 0;
    for (YXMLItem* preset : CollectPresets(folder))
        if (all || !preset->HasAttribute(kExchangeIndex)) {
            preset->SetAttributeInt(kExchangeIndex, index);
            ++count;
        }
    return count;
}

int MergePresets(YXMLItem& target, const YXMLItem& source, int stamp) {
    const auto appendCopy = [&](const YXMLItem& item) -> YXMLItem& {
        return target.AddSubItem(std::make_unique<YXMLItem>(item));
    };
    int count = 0;
    // Built before anything is added, so two source presets that share a new name are both taken.
    const NameIndex presets = IndexByName(target, kPreset, kPresetName);
    for (const YXMLItem* preset : source.GetSubItems(kPreset))
        if (!presets.contains(preset->GetRequiredAttribute(kPresetName))) {
            // The stamp replaces whatever exchange index the source had.
            appendCopy(*preset).SetAttributeInt(kExchangeIndex, stamp);
            ++count;
        }

    const NameIndex folders = IndexByName(target, kFolder, kFolderName);
    for (const YXMLItem* folder : source.GetSubItems(kFolder)) {
        const auto existing = folders.find(folder->GetRequiredAttribute(kFolderName));
        // A folder that the target has is merged into; one that it lacks is copied whole, and all
        // of its presets count, at any depth.
        count += existing != folders.end() ? MergePresets(*existing->second, *folder, stamp)
                                           : SetExchangeIndex(appendCopy(*folder), true, stamp);
    }
    return count;
}

} // namespace YPresetTree
