#pragma once

#include "base/events/YEventTarget.h"
#include "gui/controls/YControlIds.h"
#include "gui/graphics/YColor.h"

#include <memory>

class YAlphaMask;
class YBitmap;
class YControl;
class YCursor;
class YDrawer;
class YFont;
class YStream;
class YXMLItem;
struct YSystemEvent;

/// What a style needs to know, beyond type, size and draw state, to paint a control that shows a value.
struct YControlFace {
    /// The part of a tracker or progress bar that is filled, each end 0..1. A dial points at `to`.
    double from = 0, to = 0;
    /// A tracker wants a button with its value as text.
    bool valueButton = false;
    /// The room that the text needs on that button; 0 leaves it to the style.
    int valueTextWidth = 0;

    YCheckBoxState check = YCheckBoxState::Off;
    bool radio = false;
    /// A check box's own picture for its state, which replaces the style's.
    const YBitmap* icon = nullptr;
    int iconOpacity = 255;
};

/// The look of controls. They choose no colour, font, size or picture themselves, but ask their window's style.
/// Rectangles and points are in the control's coordinates. For the GUI thread.
///
/// Controls share ownership of the style that has prepared them, so it outlives them all.
class YStyle : public YEventTarget {
public:
    struct Description {
        YString className, text, credits;
    };
    /// The frame surrounds a control's own content, and the client border its children.
    enum class Border { Frame, Client };
    struct Rects {
        YRect content, client;
    };
    struct ItemState {
        bool enabled = true, selected = false;
        /// It has the list's cursor.
        bool current = false;
    };

    /// The style of every window that has none of its own; null until one is set.
    static const std::shared_ptr<YStyle>& GetDefault();
    /// Open windows that follow the default change their look.
    static void SetDefault(std::shared_ptr<YStyle> style);
    /// Measures and lays out anew every window that uses this style. Call it after the definition has changed.
    void RefreshWindows();

    virtual Description GetDescription() const = 0;
    virtual void LoadResources(YStream& stream) = 0;
    virtual void SaveResources(YStream& stream) const = 0;
    /// The folder that was set, or else the shared "YStyles" folder.
    virtual YString GetDefinitionsFolder() const;
    void SetDefinitionsFolder(const YString& folder) { definitionsFolder_ = folder; }
    /// The user's choices, such as colours and size. They take effect with the next LoadDefinition.
    virtual void LoadSettings(const YXMLItem&) {}
    virtual void StoreSettings(YXMLItem&) const {}
    virtual void LoadDefinition() {}
    /// Lets the user change the settings in a modal window; true when they were accepted.
    virtual bool Configure(YControl& /*owner*/) { return false; }

    virtual const YBitmap& GetIcon(YStdIcon icon) const = 0;
    virtual const YBitmap& GetBitmap(YStdBitmap bitmap) const = 0;
    /// Never asked for `YStdFont::Own`.
    virtual const YFont& GetFont(YStdFont font) const = 0;
    virtual const YCursor& GetCursor(YStdCursor cursor) const = 0;
    /// Without a control, the colour as it is defined.
    virtual YColor GetColor(YStdColor color, const YControl* control, YDrawState state) const = 0;
    virtual int GetMetric(YStdSize metric) const = 0;
    virtual int GetTextShadowAlpha(const YControl&) const { return 255; }
    /// From unscaled units to pixels.
    virtual int ScaleX(int units) const { return units; }
    virtual int ScaleY(int units) const { return units; }
    int Scale(YAxis axis, int units) const { return axis == YAxis::X ? ScaleX(units) : ScaleY(units); }

    /// Moves the rectangle's top below the caption, when the control shows one.
    virtual YRect PlaceCaption(const YControl& control, YRect rect) const = 0;
    /// From a length of content to the outer length, and back.
    virtual int AddBorder(const YControl& control, YAxis axis, int length) const = 0;
    virtual int RemoveBorder(const YControl& control, YAxis axis, int length) const = 0;
    virtual Rects GetClientRects(const YControl& control) const = 0;
    /// Whether the point hits the control; by default, whether it lies in the painting bounds.
    virtual bool IsInClientArea(const YControl& control, YPoint point) const;
    virtual bool IsInCaption(const YControl& control, YPoint point) const = 0;
    virtual YSize GetMinimalContentSize(const YControl& control) const = 0;
    virtual YSize GetDefaultSize(const YControl& control) const = 0;
    /// The size of the control when collapsed; a side of 0 keeps the normal one.
    virtual YSize GetFrameHeight(const YControl& control) const = 0;
    /// With the border and the caption.
    virtual YSize GetOuterSize(const YControl& control, YSize inner, Border border) const = 0;
    /// Moves a pressed button's content.
    virtual YRect AdjustContentRect(const YControl&, YRect content) const { return content; }

    /// Called whenever the control is about to be arranged. Sets its `contentInverted`, and gives it a caption bar
    /// (`YCaptionBar::Prepare`) where it has a caption.
    virtual void PrepareControl(YControl& control) = 0;
    /// The control leaves this style. When it is being destroyed, only its `YControl` part is left.
    virtual void ReleaseControl(YControl&) {}
    /// Sees every event before the control does; true takes it.
    virtual bool HandleControlEvent(YControl&, const YSystemEvent&) { return false; }
    /// A mask that is filled shapes the window.
    virtual void GetWindowMask(const YControl& /*window*/, YAlphaMask&) const {}

    /// The background, caption and moving parts. `YControl::GetFace` and `GetLocator` tell where those are.
    virtual void PaintControl(const YControl& control, YDrawer& drawer) const = 0;

    /// 0 at the track's left end and 1 at its right end; not clamped.
    virtual double GetTrackerValueAt(const YControl& tracker, int x) const = 0;
    /// Empty when no value button is shown.
    virtual YRect GetTrackerValueButtonRect(const YControl& tracker) const = 0;
    /// The length of each arrow, with which the bar handles the mouse and tests its parts.
    virtual int GetScrollBarArrowSize(const YControl& scrollBar) const = 0;

    // The parts that lists, trees, menus, tab sets and splitters paint, in the drawer's draw state.
    virtual void DrawCheckIcon(const YControl& control, YDrawer& drawer, YCheckBoxState state,
                               const YRect& rect) const = 0;
    virtual void DrawListItem(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) const = 0;
    /// `rect` is a square around `center`.
    virtual void DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint center,
                                  bool open) const = 0;
    virtual void DrawTreeLines(const YControl& control, YDrawer& drawer, YPoint from, YPoint to) const = 0;
    virtual void DrawTab(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected) const = 0;
    virtual void DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                                 bool enabled) const = 0;
    /// A vertical bar stands between two columns.
    virtual void DrawSplitter(const YControl& control, YDrawer& drawer, const YRect& rect, bool vertical,
                              bool dragging) const = 0;

protected:
    YString definitionsFolder_;
};
