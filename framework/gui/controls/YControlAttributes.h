#pragma once

#include "base/containers/YFlags.h"
#include "gui/controls/YControlIds.h"
#include "gui/controls/YControlRef.h"

#include <climits>

/// The standard buttons that a caption may show.
enum class YCaptionFlag : uint8_t { Close = 1, Maximize = 2, Minimize = 4, Help = 8 };
Y_DECLARE_FLAGS(YCaptionFlag);

/// The plain settings of a `YControl`: changing one has no effect until the control next looks at it.
struct YControlAttributes {
    // Size and place.
    /// Worked out by the minimal-size pass, and the lower limit of every resize.
    YSize minimumSize;
    /// The upper limit when the user resizes the window.
    YSize maximumSize{INT_MAX, INT_MAX};
    /// The least room inside the frame, in unscaled units.
    YSize minimumClientSize;
    /// Added to the position; a scroller moves its content with it.
    YPoint scrollOffset;
    /// A layout's place for it holds whatever the scroll offset.
    bool scrollExempt = false;
    /// Floats over its parent: placed from the parent's corner, and not counted in the parent's size.
    bool overlay = false;

    // How a layout treats it.
    /// Its weight in sharing free room; 0 keeps its size along that axis.
    YPerAxis<int> layoutRatio{100, 100};
    /// A margin on both sides.
    YPerAxis<int> layoutBorder;
    /// The columns and rows that it covers in a grid.
    YPerAxis<int> layoutSpan{1, 1};
    /// An extra gap after it in a row or column.
    int layoutSpace = 0;
    /// Where it lies in its cell along an axis on which it does not stretch.
    YAlignment layoutPlacement = YAlignment::Left;
    bool layoutSaveRatio = false;
    /// One side follows from the other, as with wrapped text: see `ComputePlasticSize`.
    bool plastic = false;

    // How it is measured.
    /// `AdaptSize` runs before its window is first laid out.
    bool adaptSize = true;
    /// Its plastic content starts with the proportions of the window, times `plasticAspect`.
    bool plasticAdaptSize = false;
    float plasticAspect = 1;
    /// The minimal-size pass stores its result in `minimumSize`.
    bool autoDetectMinimalSize = true;
    /// The size passes may change its size.
    bool autoSized = true;
    bool keepMinimalSize = false;
    /// The minimal-size pass also shrinks it.
    bool sizeIsMinimalSize = false;
    bool ratioFromMinimalSize = false;
    bool sizeFromLayouts = true;
    /// Freely placed children count in its minimal size.
    bool sizeToChildren = true;

    // Look.
    /// Draws as hovered under the pointer, and repaints when the pointer or a button comes and goes.
    bool hoverLook = false;
    /// Draws as pressed while the left button is held on it.
    bool pressedLook = true;
    /// Focus, hover and buttons cause no repaint.
    bool noStateRepaint = false;
    /// Paints in inverted colours; tab sets and selectors set it around their selected item.
    bool invertedColors = false;
    /// Set by the style where the background calls for inverted colours. With `invertedColors` it cancels out.
    bool contentInverted = false;
    bool textShadow = false;
    /// Framed by the style's window border, not by that of its type.
    bool windowFrame = false;
    /// Part of its parent's frame: it ignores `childrenEnabled`, and is not in the tab order or the documentation.
    bool frameDecoration = false;
    bool collapsable = false;

    // Input.
    bool tabStop = true;
    /// When clear, the mouse goes to its parent and it takes no focus.
    bool inputEnabled = true;
    bool childrenEnabled = true;
    /// A press that it does not handle goes on to its parent.
    bool passPresses = false;
    /// A left press does not capture the mouse.
    bool noPressCapture = false;
    /// Shows the link cursor, and posts `pressEvent`.
    bool link = false;
    bool cursorFromParent = false;
    bool acceptsDroppedFiles = false;
    /// It shows a popup menu, and gets the mouse although the menu has the focus.
    bool popupMenuOpen = false;

    // Other controls.
    /// Is shown, hidden, enabled and disabled with it, such as its label.
    YControlRef<> companion;
    /// The next in a ring of controls that collapse together.
    YControlRef<> collapseRing;
    /// `DeleteChildren` from an index above 0 leaves it.
    bool keptOnClear = false;

    // Help.
    bool useParentHelp = false;
    /// Counts as having help although it has no help text.
    bool ownHelp = false;
    /// Its help page gives an overview of its children.
    bool helpOverview = true;
    bool listedInOverview = true;
    /// An overview lists its children in its place.
    bool helpContainer = false;

    // Stored state.
    bool enableSaveState = true;
    bool saveSubcontrolState = true;

    // These matter only in a top-level window.
    /// The state file is read at the first layout, and written when the window is taken down.
    bool autoSaveState = true;
    bool saveOnlyWhenAccepted = false;
    bool saveWindowPosition = true, saveWindowSize = true;
    /// Cleared by the first layout, which centres the window unless its place was restored.
    bool moveToScreenCenter = true;
    bool closeOnEscape = true;
    /// `QueryClose` asks the user.
    bool confirmClose = false;
    /// Ends as cancelled when it loses the focus, unless it is a host's mixer that takes it.
    bool keepFocus = false;
    /// A menu: it gets mouse moves without having the focus.
    bool popupMenuWindow = false;
    /// Set from the elasticity whenever the minimal size is detected.
    YPerAxis<bool> resizable{true, true};
    int resizeBorder = 6;
    /// Keeps its size along an axis on which it is not elastic.
    bool noWindowSizeClamp = false;
    bool movable = true;
    bool moveByCaptionOnly = true;
    /// When clear, all its controls show the arrow.
    bool customCursor = true;
    /// F1 shows the help of the control under the pointer.
    bool helpKey = true;
    /// An unhandled press stops at the control that it hit.
    bool consumePresses = true;
};
