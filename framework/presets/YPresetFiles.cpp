/*
 * Moves presets documents and banks between disk and memory, and leaves the work on the elements
 * themselves to YPresetTree. Every read passes through Read, so a file that does not load ends in
 * an exception and not in an empty document.
 */
#include "presets/YPresetFiles.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YFormatter.h"

using namespace YPresetTree;

namespace YPresetFiles {

YString GetPath(const YString& fileName) {
    return CombinePath(YFile::GetSystemPath(YSystemFolder::UserData), fileName);
}

YXMLItem Read(const YString& path) {
    YXMLItem document;
    if (!document.LoadFromFile(path))
        throw YException(TranslateString("The XML does not contain any elements."), YErrorCode::StreamIO);
    return document;
}

void Write(YXMLItem& document, const YString& path) {
    CompressPresets(document);
    YFile::CreatePath(ExtractDirectory(path));
    document.SaveToFile(path);
}

int MergePresetsFile(const YString& targetPath, const YString& sourcePath, int stamp) {
    YXMLItem target = Read(targetPath);
    // A throw from either file or from the merge comes before the save, so the target file then
    // keeps its contents.
    const int count = MergePresets(target, Read(sourcePath), stamp);
    if (count > 0)
        target.SaveToFile(targetPath);
    return count;
}

void ExportDirectory(const YXMLItem& folder, const YString& path) {
    folder.SaveToFile(path);
}

YXMLItem ReadBank(const YString& path) {
    YXMLItem bank = Read(path);
    // An empty bank passes, and importing it empties the folder.
    if (bank.GetSubItems().GetCount() > 0 && !bank.HasSubItem(kPreset) && !bank.HasSubItem(kFolder))
        throw YException(FormatTranslated("File \"{0}\" does not contain presets.", path), YErrorCode::StreamIO);
    CheckFolder(bank);
    return bank;
}

void ImportDirectory(YXMLItem& folder, const YXMLItem& bank) {
    folder.ClearChildren();
    folder.AssignChildren(bank);
}

void CheckFolder(const YXMLItem& folder) {
    // The copy is dropped; making it decodes a compressed preset, which is what throws for damaged
    // data.
    for (const YXMLItem* preset : folder.GetSubItems(kPreset))
        CopyPresetData(*preset);
    for (const YXMLItem* child : folder.GetSubItems(kFolder)) {
        child->GetRequiredAttribute(kFolderName);
        CheckFolder(*child);
    }
}

} // namespace YPresetFiles
