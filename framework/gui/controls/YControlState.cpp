// What a window remembers from one use to the next.

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YModule.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YControlRoot.h"
#include "gui/windowing/YWindows.h"

namespace {

// Covers the unaccented Latin letters alone, so `ToXMLName` turns other letters into underscores.
bool IsLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

/// Ids may hold anything, but XML names may not.
YString ToXMLName(const YString& id) {
    // A name must not begin with a digit, hyphen or dot, so an underscore goes in front of those:
    // "2nd page" becomes "_2nd_page".
    YString name = IsLetter(id[0]) || id[0] == u'_' ? YString() : YString("_");
    for (char16_t unit : id)
        name += IsLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'-' || unit == u'.' ? unit : u'_';
    return name;
}

/// Moves a stored rectangle into the work area of its screen; nothing when it lies wholly outside, as when that
/// screen has gone.
std::optional<YRect> FitOnScreen(YPoint position, YSize size) {
    // The middle of the window decides which screen it belongs to.
    const YPoint center = position + YPoint{size.width / 2, size.height / 2};
    const YRect screen = YWindows::CreateInstance().GetWorkArea(center);
    for (YAxis axis : kAxes) {
        // The wider type keeps the sums below from overflowing on extreme stored numbers.
        const int64_t room = Along(screen.Size(), axis), length = Along(size, axis), low = Along(position, axis);
        // On a screen from 0 to 1919, a window 800 long at -900 ends at -101 and is rejected,
        // while one at 1500 moves to 1120. One 2500 long starts at 0 and is cut to 1920.
        if (low + length - 1 < Low(screen, axis) || low > High(screen, axis))
            return {};
        Along(position, axis) =
            int(std::max<int64_t>(std::min(low, High(screen, axis) + 1 - length), Low(screen, axis)));
        Along(size, axis) = int(std::min(length, room));
    }
    return YRect::FromSize(position, size);
}

} // namespace

/// A generated id differs from run to run, so an unnamed child goes by its place among its unnamed siblings.
YString YControl::GetStateName(const YControl& child) const {
    // Two unnamed children around one called "ok" become "Unnamed0", "ok" and "Unnamed1", so
    // adding or moving unnamed siblings changes which state they find. The child must be in
    // `children_`, as the search has no other end.
    if (child.hasOwnId_)
        return ToXMLName(child.id_);
    int index = 0;
    for (size_t place = 0; children_[place].get() != &child; ++place)
        index += !children_[place]->hasOwnId_;
    return "Unnamed" + YString::FromInteger(index);
}

// Returns whether this control or one below it stored a value, which lets the parent drop elements
// that would stay empty.
bool YControl::StoreState(YXMLItem& element) const {
    bool stored = false;
    const auto store = [&](const YString& name, int value) {
        element.SetAttributeInt(name, value);
        stored = true;
    };
    if (collapsable)
        store("collapsed", collapsed_);
    for (const auto& button : ownedObjects_)
        if (button->storesState)
            store(ToXMLName(button->name), button->IsSwitched());

    if (IsRoot() && saveWindowPosition) {
        store("windowposx", position_.x);
        store("windowposy", position_.y);
    }
    if (IsRoot() && saveWindowSize && IsMaximized()) {
        store("maximized", 1);
    } else if (IsRoot() && saveWindowSize) {
        // Clears a flag that the element may hold from an earlier save, as `LoadWindowPlacement`
        // would prefer it to the sizes.
        element.RemoveAttribute("maximized");
        store("windowsizex", size_.width);
        store("windowsizey", size_.height);
    }

    for (const auto& child : children_) {
        if (!saveSubcontrolState || !child->enableSaveState)
            continue;
        const YString name = GetStateName(*child);
        // Must be asked before the element is created. An element that was there already is kept,
        // even if the child stores nothing now.
        const bool isNew = !element.HasSubItem(name);
        YXMLItem& childElement = element.GetOrCreateSubItem(name);
        if (child->StoreState(childElement))
            stored = true;
        else if (isNew)
            element.RemoveSubItem(childElement);
    }
    return stored;
}

void YControl::LoadState(const YXMLItem& element) {
    if (collapsable)
        SetCollapsed(element.GetAttributeInt("collapsed") != 0);
    // A button without a stored value keeps its present state.
    for (const auto& button : ownedObjects_)
        if (saveSubcontrolState && button->storesState)
            button->SetSwitched(element.GetAttributeInt(ToXMLName(button->name), button->IsSwitched()) != 0);
    UpdateCaptionBar();
    if (IsRoot() && (saveWindowPosition || saveWindowSize))
        LoadWindowPlacement(element);

    // Finds each child by the name that `StoreState` gave it; a child without an element is left
    // as it is, with everything below it.
    ForEachChild([&](YControl& child) {
        if (saveSubcontrolState && child.enableSaveState)
            if (const YXMLItem* childElement = element.FindSubItem(GetStateName(child)))
                child.LoadState(*childElement);
    });
}

void YControl::LoadWindowPlacement(const YXMLItem& element) {
    // Marks a missing attribute, so that zero and negative positions, which are real places on a
    // desktop with several screens, still count as stored.
    constexpr int kNoPosition = INT_MAX;
    const bool maximized = element.GetAttributeInt("maximized") != 0;
    if (!maximized && element.GetAttributeInt("windowposx", kNoPosition) == kNoPosition)
        return;
    // `LimitWindowSize` below needs the minimum, which may not have been measured yet when the
    // state file is read.
    if (!window_->minimalSizeComputed)
        ComputeMinimalSize();

    if (maximized) {
        MaximizeWindow();
    } else {
        const YPoint position{element.GetAttributeInt("windowposx"),
                              element.GetAttributeInt("windowposy", position_.y)};
        const YSize size{element.GetAttributeInt("windowsizex", size_.width),
                         element.GetAttributeInt("windowsizey", size_.height)};
        const std::optional<YRect> rect = FitOnScreen(position, Larger(LimitWindowSize(size), {1, 1}));
        // Leaves `placementLoaded` unset, so `RecomputeLayout` can still centre the window.
        if (!rect)
            return;
        SetWindowPosition(rect->TopLeft());
        // Limited a second time, because fitting the window on the screen may have cut it below
        // its minimum.
        SetCurrentSize(LimitWindowSize(rect->Size()));
    }
    window_->placementLoaded = true;
}

// Characters that file names may not hold on Windows become underscores, so the id "Main:1" gives
// "Main_1.winstate".
YString YControl::GetStateFileName() const {
    YString name = hasOwnId_ ? id_ : YString("IDNotDefined");
    for (char16_t reserved : std::u16string_view(u"/\\:*?\"<>|"))
        name.Replace(reserved, "_");
    return CombinePath(EnsureModule().GetModuleDataPath(), name + ".winstate");
}

bool YControl::SaveWindowState() const {
    return GuardEntry("YControl::SaveWindowState", [this] {
        YXMLItem document("ControlState");
        StoreState(document);
        const YString path = GetStateFileName();
        // The folder may not exist before the first save.
        YFile::CreatePath(ExtractDirectory(path));
        document.SaveToFile(path);
        return true;
    });
}

// True means that the file was read, not that the window was placed, which is why
// `RecomputeLayout` also tests `placementLoaded`.
bool YControl::LoadStateFile() {
    return GuardEntry("YControl::LoadStateFile", [this] {
        const YString path = GetStateFileName();
        YXMLItem document;
        if (!YFile::Exists(path) || !document.LoadFromFile(path))
            return false;
        LoadState(document);
        return true;
    });
}
