/*
 * Lets tests paint a control into a bitmap without a window, and change a style's definition in
 * memory. A Specimen reports whatever state and face the test stores in it, and Record and Paint
 * run a style's drawing code against it.
 */
#pragma once

#include "base/module/YResourceContainer.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace YTest {

inline constexpr YDrawState kIdle{.enabled = true}, kHovered{.enabled = true, .hover = true},
    kFocused{.enabled = true, .focused = true}, kPressed{.enabled = true, .pressed = true}, kDisabled{};

/// A control of any type, in any state, that a style can paint without a window.
class Specimen : public YControl {
public:
    Specimen(YControlType type, YSize size, YDrawState drawState = kIdle, YControl* parent = nullptr)
        : YControl(parent), state(drawState) {
        SetControlType(type);
        SetCurrentSize(size);
    }

    YDrawState GetDrawState() const override { return state; }
    YControlFace GetFace() const override { return face; }
    // Puts the locator right after the first arrow: with arrowSize 16 and minimalLength 20, a
    // horizontal bar's locator covers x from 16 to 35.
    YRect GetLocator(int arrowSize, int minimalLength) const override {
        const bool across = GetControlType() == YControlType::HScrollBar;
        return across ? YRect::FromSize({arrowSize, 0}, {minimalLength, GetHeight()})
                      : YRect::FromSize({0, arrowSize}, {GetWidth(), minimalLength});
    }

    /// What `draw(drawer)` makes of a plain background.
    template <class Function>
    YBitmap Record(const YStyle& style, YColor background, Function draw) const {
        // The bitmap is filled first, so pixels that the style leaves alone keep the background
        // colour.
        YBitmap picture(GetEffectiveSize(), background);
        YDrawerUsingStyle<YDrawerToYBitmap> drawer(this, style, picture);
        draw(drawer);
        return picture;
    }
    YBitmap Paint(const YStyle& style, YColor background = YColors::Black) const {
        return Record(style, background, [&](YDrawer& drawer) { style.PaintControl(*this, drawer); });
    }

    YDrawState state;
    YControlFace face;
};

/// The attributes and children of `changes` replace their namesakes in the definition.
inline void Amend(YResourceContainer& resources, const YXMLItem& changes) {
    // Edits the index in place. The style notices nothing until its definition is loaded again.
    YXMLItem& root = resources.GetIndex();
    for (const YAttribute& attribute : changes.GetAttributes())
        root.SetAttribute(attribute.name, attribute.value);
    // A child is replaced whole, including what the change leaves out. "resources" is skipped, so
    // the pictures stay listed.
    for (const auto& child : changes.GetSubItems())
        if (!child->GetName().EqualsNoCase("resources"))
            root.GetOrCreateSubItem(child->GetName()) = *child;
}

} // namespace YTest
