#pragma once

#include "base/text/YString.h"

#include <optional>

class YControl;

// The changes that a user can make on the disk from a list or tree. Each asks first and shows its failure, so `owner`
// may be gone afterwards; they then report no success. An entry without a folder, such as a drive, is never touched.

struct YFolderEntry {
    YString folder, name;
    /// The start of the name, which is all that the user sees and edits of it.
    YString shownName;
};

/// Answers the full path. A name with slashes makes several levels.
std::optional<YString> PromptToCreateDirectory(YControl& owner, const YString& folder);
/// Answers the new name. Never replaces another entry.
std::optional<YString> PromptToRename(YControl& owner, YFolderEntry entry);
/// A directory goes with all in it; a link goes alone.
bool PromptToDelete(YControl& owner, YFolderEntry entry);
