/*
 * Ties enumerators of controls and styles to the texts that name them, and works out where an
 * aligned object lies. Each array is indexed by the value of its enumerator, and the `YEnumNames`
 * objects wrap the arrays for use elsewhere in the program. `ParseAlignment` instead wraps its
 * array afresh on every call, and the value that it returns can go straight to `AlignInRect`.
 * Nothing here changes after compilation, so the functions may be called in any order.
 */
#include "gui/controls/YControlIds.h"

#include <iterator>

namespace {

// Indexed by the bits of `YAlignment`: "right,top" stands at 6 because Right is 2 and Top is 4.
// Indices 3 and 7 would need Left and Right together, which no enumerator has; their entries only
// fill the gaps, so that "center,top" stays at 4 and "center,bottom" at 8.
constexpr const char* kAlignmentNames[] = {"center,center", "left,center", "right,center", "yyy",
                                           "center,top",    "left,top",    "right,top",    "xxx",
                                           "center,bottom", "left,bottom", "right,bottom"};
// Follows `YControlType` from `Empty` at 0 to `MenuBar` at 21. A type inserted in the middle needs
// its name at the same place, or all later names shift by one.
constexpr const char* kControlTypeNames[] = {
    "empty",       "nobackground", "window",      "panel",  "control",    "static",     "button", "captionbutton",
    "checkbox",    "tracker",      "rotator",     "knob",   "hscrollbar", "vscrollbar", "edit",   "switcher",
    "progressbar", "listbox",      "treecontrol", "tabset", "menu",       "menubar"};
constexpr const char* kCaptionTypeNames[] = {"none", "small", "normal", "large"};
constexpr const char* kModalValueNames[] = {"none", "ok", "cancel", "yes", "no"};
constexpr const char* kCheckBoxStateNames[] = {"off", "on", "grayed"};
constexpr const char* kHorizontalNames[] = {"Left", "Center", "Right"};
constexpr const char* kVerticalNames[] = {"Top", "Center", "Bottom"};
constexpr const char* kCursorNames[] = {"arrow",  "wait",      "cross", "ibeam", "link",    "no",      "pen",
                                        "eraser", "selection", "move",  "size",  "arrowud", "arrowlr", "hollow"};
constexpr const char* kSizeNames[] = {"deflayoutspace",
                                      "scrollerlayoutspace",
                                      "xspaceinycontent",
                                      "yspaceinycontent",
                                      "xborderinycontent",
                                      "yborderinycontent",
                                      "defaultlistboxitemheight",
                                      "listboxitemcheckboxsize",
                                      "defaulttreeitemheight",
                                      "treeitemcheckboxsize",
                                      "alphaenabled",
                                      "alphadisabled",
                                      "tabsetleftsize",
                                      "tabsetrightsize",
                                      "tabsetoverlapsize",
                                      "menubarleftsize",
                                      "menubarrightsize",
                                      "menubaroverlapsize",
                                      "checkboxiconsize",
                                      "maxstdiconsizex",
                                      "maxstdiconsizey",
                                      "maxstdbitmapsizex",
                                      "maxstdbitmapsizey",
                                      "hsplittersize",
                                      "vsplittersize",
                                      "windowbordersizex",
                                      "windowbordersizey"};
constexpr const char* kFontNames[] = {"normal", "bold", "italic", "small", "large1", "large2", "large3", "large4"};
constexpr const char* kColorNames[] = {"text", "shape", "highlight", "light", "dark", "red", "green", "blue"};
constexpr const char* kIconNames[] = {
    "left",          "right",          "up",        "down",        "add",     "delete",
    "moveup",        "movedown",       "duplicate", "report",      "list",    "eye",
    "plus",          "minus",          "mul",       "div",         "close",   "maximize",
    "unmaximize",    "minimize",       "help",      "collapse",    "load",    "save",
    "saveas",        "deletefile",     "directory", "directoryup", "cancel",  "ok",
    "default",       "enable",         "pencil",    "selector",    "eraser",  "arrow",
    "clipboardcopy", "clipboardpaste", "process",   "play",        "pause",   "zoomin",
    "zoomout",       "zoomdefault",    "bullet1",   "bullet2",     "bullet3", "checkboxoff",
    "checkboxon",    "checkboxgrayed", "www",       "mail",        "phone"};
constexpr const char* kBitmapNames[] = {"yes", "no", "notice", "question", "exclamation"};

// Catches an enumerator added without its name, or the reverse. Only lengths are compared, so two
// swapped names still compile; the order has to be kept by hand.
static_assert(std::size(kControlTypeNames) == kControlTypeCount && std::size(kSizeNames) == kStdSizeCount &&
              std::size(kFontNames) == kStdFontCount && std::size(kColorNames) == kStdColorCount &&
              std::size(kIconNames) == kStdIconCount && std::size(kBitmapNames) == kStdBitmapCount);

} // namespace

// `constinit` makes the compiler set these up before any dynamic initialisation, so static objects
// in other source files can use them whatever the order of start-up. The `extern` declarations in
// the header give these constants external linkage.
constinit const YEnumNames<YControlType> kControlTypes{kControlTypeNames};
constinit const YEnumNames<YCaptionType> kCaptionTypes{kCaptionTypeNames};
constinit const YEnumNames<YModalValue> kModalValues{kModalValueNames};
constinit const YEnumNames<YCheckBoxState> kCheckBoxStates{kCheckBoxStateNames};
constinit const YEnumNames<YHorizontalObjectLayout> kHorizontalObjectLayouts{kHorizontalNames};
constinit const YEnumNames<YVerticalObjectLayout> kVerticalObjectLayouts{kVerticalNames};
constinit const YEnumNames<YStdCursor> kStdCursors{kCursorNames};
constinit const YEnumNames<YStdSize> kStdSizes{kSizeNames};
constinit const YEnumNames<YStdFont> kStdFonts{kFontNames};
constinit const YEnumNames<YStdColor> kStdColors{kColorNames};
constinit const YEnumNames<YStdIcon> kStdIcons{kIconNames};
constinit const YEnumNames<YStdBitmap> kStdBitmaps{kBitmapNames};

YAlignment ParseAlignment(const YString& name) {
    return YEnumNames<YAlignment>(kAlignmentNames).ParseStrict(name, "YAlignment");
}

YRect AlignInRect(YSize size, const YRect& area, YAlignment alignment) {
    YPoint origin = area.TopLeft();
    for (YAxis axis : kAxes) {
        // Negative when the object is larger than the area.
        const int spare = Along(area.Size(), axis) - Along(size, axis);
        // Near adds nothing, far adds all the spare room, and centre adds half, rounded towards
        // zero. An object 31 wide in an area 100 wide has 69 to spare: it moves by 0, 69 or 34.
        // One 13 wide in an area of 10 has -3 to spare, so on the far side it starts 3 before the
        // area, and centred 1 before it.
        if (!IsNear(alignment, axis))
            Along(origin, axis) += IsFar(alignment, axis) ? spare : spare / 2;
    }
    // The size is kept as it is, so an object that is too large sticks out and is not clipped.
    return YRect::FromSize(origin, size);
}
