#pragma once

#include "base/containers/YFlags.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YControlInvalidator.h"

#include <optional>
#include <vector>

class YDrawer;
class YGraphEditor;
class YXMLItem;

enum class YGraphFlag : uint32_t {
    /// Receives mouse, keys and cursor requests.
    Interactive = 1,
    /// Painted, and needed for the mouse too.
    Visible = 2,
    /// Painted by its own overlay painter, never by the editor's paint.
    Overlay = 4,
    /// Painted after all graphs without this flag.
    OnTop = 8,
    /// For a graph's own use, such as an orientation.
    User = 16,
};
Y_DECLARE_FLAGS(YGraphFlag);

/// One layer of a `YGraphEditor`: a curve, bars or a picture. Its owner keeps it; the editor only shows it.
///
/// A graph draws in the editor's coordinates. Both axes of its data run over a normalised square, 0 to 1 over each
/// axis's whole range; the editor's zoom chooses the visible part of that square (`YGraphEditor::ToPixelX`).
/// Everything runs on the GUI thread.
class YGraph {
public:
    /// A child control of the editor that paints one overlay graph alone, so that it repaints without the grid, the
    /// labels and the other graphs. Made by `YGraphEditor::AddGraph` for a graph with `YGraphFlag::Overlay`.
    class YOverlayPainter : public YControl {
    public:
        /// Made by the editor, as its child.
        YOverlayPainter(YControl* parent, YGraph* graph, YGraphEditor* editor);

        /// Any thread may repaint the overlay through it, the audio thread too.
        YControlInvalidator& GetInvalidator() { return invalidator_; }
        /// Draws the graph in the editor's coordinates.
        void PaintContent(YDrawer& drawer) override;

    private:
        YGraph* graph_;
        YGraphEditor* editor_;
        YControlInvalidator invalidator_;
    };

    YGraph() = default;
    /// Leaves the editors that show it.
    virtual ~YGraph();
    YGraph(const YGraph&) = delete;
    YGraph& operator=(const YGraph&) = delete;

    /// Interactive and visible at first.
    YFlags<YGraphFlag> flags{YGraphFlag::Interactive, YGraphFlag::Visible};
    /// The style colour to draw in, unless `color` has a non-zero alpha.
    YStdColor colorIndex = YStdColor::Shape;
    /// An own colour, used when its alpha is not 0.
    YColor color;
    /// Multiplies the alpha of the colour.
    float opacity = 1;

    /// Painted, and offered the mouse when also interactive.
    bool IsVisible() const { return flags.Has(YGraphFlag::Visible); }
    /// Offered the mouse, the keys and the cursor.
    bool IsInteractive() const { return flags.Has(YGraphFlag::Interactive); }
    /// Null unless the graph has `YGraphFlag::Overlay` and lies in an editor.
    YOverlayPainter* GetOverlayPainter() const { return overlayPainter_; }

    /// The drawing colour: the own colour or the style's, times the opacity; never wholly transparent.
    virtual YColor GetColor(const YGraphEditor& editor, YDrawer& drawer) const;
    /// The real ranges of its data, which an editor may take for its axes.
    virtual void GetRanges(double& minimumX, double& maximumX, double& minimumY, double& maximumY) const;
    /// Paints the graph inside the editor's graph area; it may call `YGraphEditor::SetHoverText`.
    virtual void Draw(YGraphEditor& editor, YDrawer& drawer);
    /// Mouse and key events, in the window's coordinates as they come; true when handled.
    virtual bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event);
    /// A cursor for a point of the editor, or none to let others decide.
    virtual std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const;
    virtual void AppendHelp(YXMLItem& collector) const;
    /// The editor's geometry, zoom or graph list changed: recompute what depends on them.
    virtual void Attach(YGraphEditor& editor);
    /// True when it wrote anything.
    virtual bool Store(YXMLItem& item) const;
    virtual void Load(const YXMLItem& item);

    /// A box of `size` beside the mouse, inside `area`: `distance` pixels to its right, or to its left near the right
    /// edge, and vertically centred on it as far as the area allows.
    static YRect ComputeLabelRect(YPoint mouse, YSize size, const YRect& area, int distance = 20);
    /// A framed, lightly filled box with the text two pixels inside. A text colour with alpha 0 is the complement of
    /// the style's shape colour.
    static void DrawValueLabel(YDrawer& drawer, const YString& text, YColor textColor, YColor frameColor,
                               const YFont& font, const YRect& box);

private:
    friend class YGraphEditor;
    YOverlayPainter* overlayPainter_ = nullptr;
    /// Those that show it, so that a graph destroyed first is never called again.
    std::vector<YGraphEditor*> editors_;
};
