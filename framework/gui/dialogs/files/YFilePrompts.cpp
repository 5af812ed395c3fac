/*
 * Asks the user for a name or a confirmation, then changes the disk and reports whether that
 * worked. The work runs inside RunShowingErrors, so a refused name is thrown as an exception and
 * shown like a failure of the disk. Since dialogs may outlive the owner, it is tested after each
 * question and before the disk is touched.
 */
#include "gui/dialogs/files/YFilePrompts.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/text/YFormatter.h"
#include "base/text/YStringList.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"

#include <algorithm>

namespace {

/// Whether it names something in a folder, and no other place.
bool IsEntryName(const YString& name) {
    // "a/b" fails, as its last part is only "b". The names "." and ".." are excluded because they
    // would lead to the folder itself or its parent.
    return YFile::GetFileName(name) == name && name != "." && name != "..";
}

/// Trimmed; nothing when it was cancelled or left empty.
std::optional<YString> AskForEntryName(const YControlRef<>& owner, const YString& prompt, YString name) {
    // The owner is tested after the dialog has closed, so callers that receive a name may still
    // use their reference to it.
    if (!ShowTextEntryDialog(prompt, name, owner) || !owner || name.Trim().IsEmpty())
        return {};
    return name;
}

} // namespace

std::optional<YString> PromptToCreateDirectory(YControl& owner, const YString& folder) {
    const std::optional<YString> name = AskForEntryName(&owner, TranslateString("Enter new directory name"), {});
    if (!name)
        return {};
    const YString path = CombinePath(folder, *name);
    const bool created = RunShowingErrors(&owner, "PromptToCreateDirectory", [&] {
        // Each level is checked alone: "drums/loud" passes, while "../loud" is refused.
        if (folder.IsEmpty() || !std::ranges::all_of(name->Split(u'/'), IsEntryName))
            throw YException(FormatTranslated("Could not create path \"{0}\".", *name));
        YFile::CreatePath(path);
    });
    return created ? std::optional(path) : std::nullopt;
}

std::optional<YString> PromptToRename(YControl& owner, YFolderEntry entry) {
    const YString path = CombinePath(entry.folder, entry.name);
    const char* prompt = YFile::DirectoryExists(path) ? "Rename directory \"{0}\" to" : "Rename file \"{0}\" to";
    // The user edits only the shown part, and the hidden rest is put back below. For "kick.wav"
    // shown as "kick", typing "snare" gives "snare" + ".wav". The shown name must therefore be the
    // start of the full one.
    std::optional<YString> name = AskForEntryName(&owner, FormatTranslated(prompt, entry.shownName), entry.shownName);
    if (!name)
        return {};
    *name += entry.name.Mid(entry.shownName.GetLength());
    const bool renamed = RunShowingErrors(&owner, "PromptToRename", [&] {
        if (entry.folder.IsEmpty() || !IsEntryName(*name))
            throw YException(FormatTranslated("Could not rename file \"{0}\" to \"{1}\".", path, *name));
        YFile::Rename(path, CombinePath(entry.folder, *name));
    });
    return renamed ? name : std::nullopt;
}

bool PromptToDelete(YControl& owner, YFolderEntry entry) {
    const YControlRef<> livingOwner = &owner;
    const YString path = CombinePath(entry.folder, entry.name);
    // Refused before any question, because there is no folder that the entry could be deleted
    // from.
    if (entry.folder.IsEmpty()) {
        ShowErrorMessage(FormatTranslated("Could not remove directory \"{0}\".", path), &owner);
        return false;
    }
    const char* question = YFile::DirectoryExists(path)
                               ? "Are you sure you want to delete directory \"{0}\" and all subdirectories?"
                               : "Are you sure you want to delete file \"{0}\"?";
    // The order matters: if the owner vanished during the question, nothing is deleted, even after
    // a yes.
    return AskQuestion(FormatTranslated(question, entry.shownName), &owner) && livingOwner &&
           RunShowingErrors(&owner, "PromptToDelete", [&] { YFile::DeleteTree(path); });
}
