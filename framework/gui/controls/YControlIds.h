#pragma once

#include "base/text/YEnumNames.h"
#include "gui/controls/YAxis.h"
#include "gui/graphics/YStyleIds.h"

// The enumerations of controls and styles, and the names by which XML, mark-up and style files call them.

/// Which look the style gives a control.
enum class YControlType {
    Empty, ///< Paints nothing and has no layer; its children still paint.
    NoBackground,
    Window,
    Panel,
    Control,
    Static,
    Button,
    CaptionButton,
    CheckBox,
    Tracker,
    Rotator,
    Knob,
    HScrollBar,
    VScrollBar,
    Edit,
    Switcher,
    ProgressBar,
    ListBox,
    TreeControl,
    TabSet,
    Menu,
    MenuBar,
};
inline constexpr int kControlTypeCount = int(YControlType::MenuBar) + 1;

enum class YCaptionType { None, Small, Normal, Large };
enum class YModalValue { None, Ok, Cancel, Yes, No };
enum class YCheckBoxState { Off, On, Grayed };
enum class YHorizontalObjectLayout { Left, Center, Right };
enum class YVerticalObjectLayout { Top, Center, Bottom };

/// Where something lies in a larger area. Bits 0 and 1 say left and right, bits 2 and 3 top and bottom.
enum class YAlignment : uint8_t {
    Center = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    LeftTop = 5,
    RightTop = 6,
    Bottom = 8,
    LeftBottom = 9,
    RightBottom = 10,
};

/// Left or top.
constexpr bool IsNear(YAlignment alignment, YAxis axis) {
    return uint8_t(alignment) & (axis == YAxis::X ? 1 : 4);
}
/// Right or bottom.
constexpr bool IsFar(YAlignment alignment, YAxis axis) {
    return uint8_t(alignment) & (axis == YAxis::X ? 2 : 8);
}
YRect AlignInRect(YSize size, const YRect& area, YAlignment alignment);
/// Throws `YException` for an unknown name.
YAlignment ParseAlignment(const YString& name);

extern const YEnumNames<YControlType> kControlTypes;
extern const YEnumNames<YCaptionType> kCaptionTypes;
extern const YEnumNames<YModalValue> kModalValues;
extern const YEnumNames<YCheckBoxState> kCheckBoxStates;
extern const YEnumNames<YHorizontalObjectLayout> kHorizontalObjectLayouts;
extern const YEnumNames<YVerticalObjectLayout> kVerticalObjectLayouts;

enum class YStdCursor;
extern const YEnumNames<YStdCursor> kStdCursors;
extern const YEnumNames<YStdSize> kStdSizes;
extern const YEnumNames<YStdFont> kStdFonts;
extern const YEnumNames<YStdColor> kStdColors;
extern const YEnumNames<YStdIcon> kStdIcons;
extern const YEnumNames<YStdBitmap> kStdBitmaps;
