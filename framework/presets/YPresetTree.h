#pragma once

#include "base/xml/YXMLItem.h"

#include <optional>

/// The format of presets documents and banks: folders ("Directory") of any depth that hold presets ("preset").
///
/// A preset has one of two forms. In the plain one, the element itself is its data. In the stored one, marked
/// "compressed", its text is the hexadecimal of the compressed plain element.
namespace YPresetTree {

inline constexpr char kPreset[] = "preset", kFolder[] = "Directory";
inline constexpr char kPresetName[] = "name", kFolderName[] = "Name";
/// Absent on the user's own new presets, 0 once they were offered, and otherwise the exchange that brought them.
inline constexpr char kExchangeIndex[] = "ExchangeIndex";

/// In the order by which presets are numbered: a folder's own, then those of each of its folders.
std::vector<YXMLItem*> CollectPresets(const YXMLItem& folder);

/// The preset in its plain form. Throws for damaged data.
YXMLItem CopyPresetData(const YXMLItem& preset);
/// The document, compressed or not, whose hexadecimal is the element's text.
YXMLItem DecodePresetData(const YXMLItem& preset);
/// Brings presets into the stored form, and answers how many. A preset without a name is shown by a picture of its
/// data: a document of those stays plain, and the answer is 0.
int CompressPresets(YXMLItem& folder);
/// Nothing for a preset that is shown by a picture.
std::optional<YString> GetPresetCaption(const YXMLItem& preset);

/// Marks all presets, or only those not yet marked, and answers how many.
int SetExchangeIndex(YXMLItem& folder, bool all, int index);
/// Adds, folder by folder, the presets whose names the target lacks, marked with the stamp. Answers how many, and
/// throws for a preset or folder without a name.
int MergePresets(YXMLItem& target, const YXMLItem& source, int stamp);

} // namespace YPresetTree
