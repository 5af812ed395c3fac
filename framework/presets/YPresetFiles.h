#pragma once

#include "presets/YPresetTree.h"

/// Presets documents and banks as files. Writing replaces a file whole or not at all.
namespace YPresetFiles {

inline constexpr char kBankExtension[] = "ypresets";

/// The path of a file in the folder that holds the user's presets.
YString GetPath(const YString& fileName);

/// Throws when the file is missing, or is no whole document.
YXMLItem Read(const YString& path);
/// Compresses the document's presets first.
void Write(YXMLItem& document, const YString& path);
/// Merges one document into another, which is written only when it gains a preset. Answers how many it gained.
int MergePresetsFile(const YString& targetPath, const YString& sourcePath, int stamp);

/// Writes a folder, or a whole document, as a bank.
void ExportDirectory(const YXMLItem& folder, const YString& path);
/// Throws unless the file is a bank whose every folder and preset can be used.
YXMLItem ReadBank(const YString& path);
/// Replaces what a folder holds. The folder keeps its name.
void ImportDirectory(YXMLItem& folder, const YXMLItem& bank);

/// Throws for a folder without a name and for a preset with damaged data.
void CheckFolder(const YXMLItem& folder);

} // namespace YPresetFiles
