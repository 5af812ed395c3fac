/*
 * Offers the plug-in's parameters as a tree in a modal window and returns the index of the chosen
 * one. Each identifier is split into folder names, and its position in the list is the entry's
 * value.
 */
#include "editors/shell/YParameterSelector.h"

#include "base/text/YTranslation.h"
#include "gui/toolkit/lists/YStringListBoxWithTree.h"
#include "plugin/YAudioPlugin.h"

namespace {

std::vector<YString> SplitIdentifier(YString id) {
    constexpr std::u16string_view kSeparator = u" - ";
    std::vector<YString> path;
    // "A - B - C" gives A, B and C; an identifier without the separator stays whole.
    for (size_t end; (end = id.View().find(kSeparator)) != std::u16string_view::npos;) {
        path.push_back(id.Left(int(end)));
        id = id.Mid(int(end + kSeparator.size()));
    }
    path.push_back(std::move(id));
    return path;
}

} // namespace

int SelectParameter(YAudioPlugin& plugin, YControl& owner, int currentIndex) {
    YStringListBoxWithTreeWindow window("ParameterSelector", TranslateString("Select parameter"), "Global");
    std::vector<YString> ids;
    {
        // The identifiers are copied, so the lock is not held while the user chooses.
        const YMutexLocker locker(plugin.StateLock());
        ids.assign(plugin.Parameters().GetIDs().begin(), plugin.Parameters().GetIDs().end());
    }
    for (int index = 0; index < std::ssize(ids); ++index)
        window.AddEntry(SplitIdentifier(ids[size_t(index)]), index);
    // An index of -1 becomes a huge unsigned number, so nothing is preselected.
    if (size_t(currentIndex) < ids.size())
        window.SelectEntry(currentIndex);
    return window.ShowModal(&owner) == YModalValue::Ok && !ids.empty() ? window.GetSelectedValue() : -1;
}
