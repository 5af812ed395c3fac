/*
 * Gives the standard colors, fonts, bitmaps, icons and metrics of the interface consecutive
 * numbers, and bundles the flags that describe a control's condition while it is painted. Each
 * enumeration counts up from 0, apart from one font number at -1, and is followed by a constant
 * computed from its last enumerator. A table of that length can therefore be indexed directly by
 * the enumerator's value.
 */
#pragma once

// The numbers by which painting code asks a drawer or a style for its standard things.

enum class YStdColor { Text, Shape, Highlight, Light, Dark, Red, Green, Blue };
// Derived from the last enumerator, so a color added after `Blue` must take its place here.
inline constexpr int kStdColorCount = int(YStdColor::Blue) + 1;

enum class YStdFont {
    Own = -1, ///< The font of the control that is being painted.
    Normal,
    Bold,
    Italic,
    Small,
    Large1,
    Large2,
    Large3,
    Large4,
};
// `Own` is -1 and is not counted: `Normal` is 0 and `Large4` is 7, which makes 8. Code that
// indexes by font must deal with `Own` first.
inline constexpr int kStdFontCount = int(YStdFont::Large4) + 1;

enum class YStdBitmap { Yes, No, Notice, Question, Exclamation };
inline constexpr int kStdBitmapCount = int(YStdBitmap::Exclamation) + 1;

enum class YStdIcon {
    Left,
    Right,
    Up,
    Down,
    Add,
    Delete,
    MoveUp,
    MoveDown,
    Duplicate,
    Report,
    List,
    Eye,
    Plus,
    Minus,
    Mul,
    Div,
    Close,
    Maximize,
    Unmaximize,
    Minimize,
    Help,
    Collapse,
    Load,
    Save,
    SaveAs,
    RemoveFile,
    Directory,
    DirectoryUp,
    Cancel,
    Ok,
    Default,
    Enable,
    Pencil,
    Selector,
    Eraser,
    Arrow,
    ClipboardCopy,
    ClipboardPaste,
    Process,
    Play,
    Pause,
    ZoomIn,
    ZoomOut,
    ZoomDefault,
    Bullet1,
    Bullet2,
    Bullet3,
    CheckBoxOff,
    CheckBoxOn,
    CheckBoxGrayed,
    Www,
    Mail,
    Phone,
};
inline constexpr int kStdIconCount = int(YStdIcon::Phone) + 1;

/// The style's metrics: pixels, but for the two opacities.
enum class YStdSize {
    DefLayoutSpace,
    ScrollerLayoutSpace,
    XSpaceInContent,
    YSpaceInContent,
    XBorderInContent,
    YBorderInContent,
    DefaultListBoxItemHeight,
    ListBoxItemCheckBoxSize,
    DefaultTreeItemHeight,
    TreeItemCheckBoxSize,
    AlphaEnabled,
    AlphaDisabled,
    TabSetLeftSize,
    TabSetRightSize,
    TabSetOverlapSize,
    MenuBarLeftSize,
    MenuBarRightSize,
    MenuBarOverlapSize,
    CheckBoxIconSize,
    MaxStdIconSizeX,
    MaxStdIconSizeY,
    MaxStdBitmapSizeX,
    MaxStdBitmapSizeY,
    HSplitterSize,
    VSplitterSize,
    WindowBorderSizeX,
    WindowBorderSizeY,
};
inline constexpr int kStdSizeCount = int(YStdSize::WindowBorderSizeY) + 1;

/// The state in which a control is painted.
struct YDrawState {
    // The default state is that of a disabled control, so painting an enabled one means setting
    // this explicitly.
    bool enabled = false;
    bool focused = false;
    bool hover = false;
    bool pressed = false;

    friend constexpr bool operator==(YDrawState, YDrawState) = default;
};
