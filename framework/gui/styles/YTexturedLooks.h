#pragma once

#include "gui/controls/YControlIds.h"
#include "gui/styles/YImageSet.h"

struct YStyleDefinition;

/// The elements of a textured style: one look for each kind of control.
struct YTexturedLooks {
    struct Caption {
        YImageSet image;
        YColor textColor;
        YStdFont font = YStdFont::Normal;
        /// The room that it takes, the gap below it, and the height of its picture.
        int height = 0, topBorder = 0, imageHeight = 0;
        /// From the picture's edges to the text and buttons.
        int contentLeft = 0, contentTop = 0, contentRight = 0, contentBottom = 0;
        int textOffset = 0;
        /// The panel's own background starts below the caption.
        bool backgroundUnderCaption = false;
        bool centerText = true;
    };
    struct Panel {
        YImageSet image;
        /// Small, normal and large.
        std::array<Caption, 3> captions;
    };
    struct Button {
        YImageSet image;
        /// Of the content, while pressed.
        YPoint contentMove;
    };
    struct Check {
        YImageSet image;
        /// By `YCheckBoxState`.
        std::array<YImageSet, 3> marks;
    };
    struct Tracker {
        YImageSet image, selector;
        std::optional<YImageSet> valueButton;
        /// The image also lies under the selector.
        bool selectorOverlay = false;
        /// At each end of the track, outside the range of values.
        int borderSize = 0;
    };
    struct Dial {
        YImageSet image, selector, valueButton;
        /// Optional: a texture as large as the image, which is shown from the start of the travel up to the value.
        YImageSet arc;
        /// In radians, from straight down to either end of the travel.
        double baseAngle = 0.785398;
        /// The selector's distance from the centre, as a share of the radius.
        double selectorRatio = 0.5;
    };
    struct ScrollBar {
        YImageSet image, locator;
        int arrowSize = 0;
    };
    struct ItemBar {
        YImageSet image, item, selectedItem;
    };
    struct Selection {
        /// Of the item that has the cursor, and of those that are selected.
        YImageSet selector, selectedItem;
    };

    /// Also makes the definition's sizes large enough for the textures. Throws `YException`.
    static YTexturedLooks Read(YStyleReader& reader, YStyleDefinition& definition);

    // Each is null for a type that has no such thing.
    const Panel* FindPanel(YControlType type) const;
    const Caption* FindCaption(YControlType type, YCaptionType caption) const;
    /// The background, which also has the type's borders.
    const YImageSet* FindImage(YControlType type) const;

    Panel window, panel, control, edit, menu;
    Button button, captionButton;
    Check checkBox, radioButton;
    Tracker tracker, progressBar;
    Dial rotator, knob;
    ScrollBar horizontalScrollBar, verticalScrollBar;
    ItemBar tabSet, menuBar;
    /// Of list and tree items, by `YCheckBoxState`.
    std::array<YBitmap, 3> checkIcons;
    uint8_t checkIconAlpha = 255;
    Selection listSelection, menuSelection;
    YColor treeLineColor, treeFillColor;
    /// From the edge of an expander to its cross.
    int treeCrossOffset = 0;
    YImageSet verticalSplitter, horizontalSplitter;
};
