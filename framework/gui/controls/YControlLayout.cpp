// A control's geometry, the size passes and arranging.

#include "base/YException.h"
#include "gui/controls/YControlRoot.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/graphics/YAlphaMask.h"

#include <cmath>

// Does nothing when the size is the effective one already. While collapsed the stored size is left
// as it is, yet the layout pass still runs; for a live root that pass ends in `SyncSize`, which
// gives the system window back its collapsed size.
void YControl::SetSize(YSize size) {
    if (size == GetEffectiveSize())
        return;
    if (!collapsed_)
        size_ = Larger(size, minimumSize);
    // The parent repaints what the control no longer covers.
    (parent_ ? parent_ : this)->UpdateLayout();
}

// Takes the size unchecked, even below the minimum, so callers apply their limits first.
void YControl::SetCurrentSize(YSize size) {
    if (std::exchange(size_, size) != size)
        (parent_ ? parent_ : this)->UpdateLayout();
}

void YControl::SetSizeByStyle() {
    size_ = GetStyle().GetDefaultSize(*this);
    minimumSize = {};
}

// A zero in `collapsedSize_` means that collapsing leaves that axis alone: a 200 by 150 control
// with a collapsed size of 0 by 20 counts as 200 by 20.
YSize YControl::GetEffectiveSize() const {
    YSize size = size_;
    for (YAxis axis : kAxes)
        if (collapsed_ && Along(collapsedSize_, axis) != 0)
            Along(size, axis) = Along(collapsedSize_, axis);
    return size;
}

// An axis that cannot be resized has its minimum as its maximum too.
YSize YControl::GetMaximumSize() const {
    return {resizable.x ? maximumSize.width : minimumSize.width, resizable.y ? maximumSize.height : minimumSize.height};
}

// An axis that cannot be resized keeps its present length. The minimum is applied last and so
// beats a smaller maximum: 500 asked with a maximum of 300 and a minimum of 400 gives 400.
YSize YControl::LimitWindowSize(YSize size) const {
    for (YAxis axis : kAxes)
        Along(size, axis) =
            resizable[axis] ? std::min(Along(size, axis), Along(maximumSize, axis)) : Along(size_, axis);
    return Larger(size, minimumSize);
}

// `PlaceInRect` writes layout-managed positions in the parent's own coordinates, while a free
// child's position counts from the corner of the parent's client rectangle, which is added here.
// Overlays ignore both that corner and the scrolling.
YPoint YControl::GetPositionInParent() const {
    if (overlay || (layoutManaged_ && scrollExempt))
        return position_;
    return position_ + scrollOffset + (parent_ && !layoutManaged_ ? parent_->clientRect_.TopLeft() : YPoint());
}

YPoint YControl::GetScreenPosition() const {
    const YSystemWindow* window = GetSystemWindow();
    return (window ? window->GetRect().TopLeft() : root_->position_) + absolutePosition_;
}

// The vector holds pointers, so the returned reference stays good when later layouts are added.
// The order of adding is the order in which `ArrangeLayouts` hands out room.
YLayout& YControl::AdoptLayout(std::unique_ptr<YLayout> layout) {
    return *layouts_.emplace_back(std::move(layout));
}

YLayout* YControl::GetLastLayout() const {
    return layouts_.empty() ? nullptr : layouts_.back().get();
}

// The rotation shifts the layouts ahead of this one back by one place and keeps their order. A
// layout that is not in the list changes nothing.
void YControl::MoveLayoutToFront(const YLayout& layout) {
    const auto place = std::ranges::find(layouts_, &layout, &std::unique_ptr<YLayout>::get);
    if (place != layouts_.end())
        std::rotate(layouts_.begin(), place, place + 1);
}

void YControl::RemoveLayouts() {
    layouts_.clear();
}

YStatic& YControl::AddLabeledControl(const YString& text, YControl& child) {
    YLayout& layout = layouts_.empty() ? AddLayout<YLayoutGrid>(2) : *layouts_.back();
    auto& label = layout.Create<YStatic>(child.hasOwnId_ ? child.id_ + "Label" : YString(), text);
    // `PlaceInRect` stretches a control along an axis with a nonzero ratio, so the label keeps its
    // own size while the child fills the width of its cell.
    label.layoutRatio = {0, 0};
    child.layoutRatio.x = 100;
    child.companion = &label;
    layout.AddControl(child);
    return label;
}

void YControl::SetClientLayoutControl(YControl* child) {
    if (child) {
        // The child must leave its old layout first, or two owners would both place it.
        if (child->ownerLayout_)
            child->ownerLayout_->Remove(*child);
        child->layoutManaged_ = true;
    }
    clientControl_ = child;
}

YElasticity YControl::GetElasticity() const {
    YElasticity elasticity =
        clientControl_ && clientControl_->visible_ ? clientControl_->GetElasticity() : YElasticity();
    for (const auto& layout : layouts_)
        elasticity = elasticity | layout->GetElasticity();
    return elasticity;
}

// Takes the length along one axis and returns the one needed along the other: a width given with
// `YAxis::X` yields a height. This body just throws, so content measured as plastic needs its own
// implementation.
int YControl::ComputePlasticSize(YAxis, int) const {
    ThrowNotImplemented("compute plastic control size");
}

// Works on outer lengths. With a border of 5 on each side, 110 becomes 100 inside; if that needs
// 40 the other way, the result is 50.
int YControl::ComputePlasticExtent(YAxis given, int length) const {
    const YStyle& style = GetStyle();
    return style.AddBorder(*this, Across(given), ComputePlasticSize(given, style.RemoveBorder(*this, given, length)));
}

/// The size that holds the children, at their minimal or their present sizes, and the content.
YSize YControl::MeasureOuterSize(bool minimal) {
    const YStyle& style = GetStyle();
    YLayoutSize strips;
    // Without `sizeFromLayouts` the minimal pass leaves the layouts out, but a measurement at
    // present sizes still counts them.
    if (sizeFromLayouts || !minimal)
        for (const auto& layout : layouts_)
            layout->ComputeSize(strips, minimal ? YLayout::SizeComputer::Minimal : YLayout::SizeComputer::Current);

    YSize inner = Larger(strips.need, {style.ScaleX(minimumClientSize.width), style.ScaleY(minimumClientSize.height)});
    bool occupied = false;
    if (clientControl_ && clientControl_->visible_) {
        inner = MeasureClientControl(inner, minimal);
        occupied = true;
    }
    for (const auto& child : children_) {
        // Layout-managed children are left out because their layout or the client control's
        // measurement accounts for them.
        if (sizeToChildren && child->visible_ && !child->layoutManaged_ && !child->overlay) {
            inner = Larger(inner, {child->position_.x + child->GetWidth(), child->position_.y + child->GetHeight()});
            occupied = true;
        }
    }
    inner = plasticAdaptSize ? AdaptPlasticSize(inner) : Larger(inner, ComputeContentSize());

    // The strips' room is added around the middle. If nothing occupies the middle, the gaps that
    // would set it apart are dropped: 60 used with a low gap of 4 and no high gap adds 56.
    for (YAxis axis : kAxes)
        Along(inner, axis) +=
            Along(strips.used, axis) - (occupied ? 0 : Along(strips.lowGap, axis) + Along(strips.highGap, axis));
    const bool holdsControls = occupied || !layouts_.empty();
    return style.GetOuterSize(*this, Larger(inner, style.GetMinimalContentSize(*this)),
                              holdsControls ? YStyle::Border::Client : YStyle::Border::Frame);
}

YSize YControl::MeasureClientControl(YSize inner, bool minimal) const {
    const YControl& client = *clientControl_;
    YSize size;
    // For a 50 by 20 minimum and no inner size, a height of 20 might need a width of 200, and a
    // width of 50 a height of 100. The sums are 220 and 150, so the narrow shape wins, as it also
    // does on a tie.
    if (client.plastic) {
        // It can be low and wide, or narrow and high: take whichever adds less.
        const YSize least = Larger(client.minimumSize, inner);
        const YSize low = Larger(inner, {client.ComputePlasticExtent(YAxis::Y, least.height), least.height});
        const YSize narrow = Larger(inner, {least.width, client.ComputePlasticExtent(YAxis::X, least.width)});
        size = low.width + low.height < narrow.width + narrow.height ? low : narrow;
    } else {
        size = Larger(inner, minimal ? client.minimumSize : client.GetEffectiveSize());
    }
    return {size.width + 2 * client.layoutBorder.x, size.height + 2 * client.layoutBorder.y};
}

/// Searches between the narrowest and the widest shape of plastic content for one with the window's proportions.
YSize YControl::AdaptPlasticSize(YSize inner) {
    // The content size is asked for as if the control were plastic, and the flag is put back at
    // once.
    const bool wasPlastic = std::exchange(plastic, true);
    const int narrowest = GetContentSize().width;
    plastic = wasPlastic;

    // Going from width to height and back to width trims the shape to what that height needs, so
    // the result may be narrower than the width tried.
    const auto shapeAtWidth = [this](int width) {
        const int height = ComputePlasticSize(YAxis::X, width);
        return YSize{ComputePlasticSize(YAxis::Y, height), height};
    };
    const double aspect = double(root_->size_.width) / std::max(root_->size_.height, 1) * plasticAspect;
    // 1 is a perfect match, and misses either way count alike: for an aspect of 2, 100 by 50 gives
    // 1, while 100 by 25 and 100 by 100 both give 2. The test against zero avoids a division by
    // it.
    const auto deviation = [aspect](YSize shape) {
        const double ratio = aspect * shape.height / std::max(shape.width, 1);
        return ratio > 0 && ratio < 1 ? 1 / ratio : ratio;
    };

    YSize narrow{narrowest, ComputePlasticSize(YAxis::X, narrowest)};
    YSize wide = shapeAtWidth(GetStyle().RemoveBorder(*this, YAxis::X, root_->size_.width));
    constexpr int kProbes = 4;
    // Each probe replaces whichever end fits worse, the wide one on a tie, so the two shapes close
    // in on the wanted proportions.
    for (int probe = 0; probe < kProbes; ++probe) {
        // This is twice the aspect times the mean height: aspect 2 with heights 100 and 20 gives
        // 240, so width 120 is tried. The clamp keeps the conversion to `int` in range.
        const double doubledWidth = std::clamp(aspect * (narrow.height + wide.height), 0.0, double(INT_MAX / 2));
        YSize shape = shapeAtWidth(int(std::floor(doubledWidth + 0.5)) / 2);
        // A probe that lands on one of the ends would teach nothing, so the middle width is tried
        // instead.
        if (shape.width == narrow.width || shape.width == wide.width)
            shape = shapeAtWidth((narrow.width + wide.width) / 2);
        (deviation(wide) >= deviation(narrow) ? wide : narrow) = shape;
    }
    return Larger(inner, deviation(narrow) < deviation(wide) ? narrow : wide);
}

// The present contents set the new minimum, and the size can grow to it but not shrink.
void YControl::AdaptSize() {
    minimumSize = MeasureOuterSize(false);
    SetCurrentSize(Larger(size_, minimumSize));
}

// Children come first, since a parent measures the sizes they end up with.
void YControl::AdaptSizeTree() {
    UpdateCollapsedSize();
    ForEachChild([](YControl& child) { child.AdaptSizeTree(); });
    if (adaptSize)
        AdaptSize();
}

// `ComputeMinimalSizeTree` mostly just enlarges sizes, so without this reset a control could not
// become smaller after its content or style changed.
void YControl::ResetSizesByStyle() {
    if (layoutManaged_ && autoSized)
        size_ = GetStyle().GetDefaultSize(*this);
    ForEachChild([](YControl& child) { child.ResetSizesByStyle(); });
}

void YControl::ComputeMinimalSize() {
    {
        // The guard ends with this block, so that the `UpdateLayout` after it is not held back.
        const YLayoutSuspendGuard suspended(*this);
        ComputeMinimalSizeTree();
    }
    (parent_ ? parent_ : this)->UpdateLayout();
}

void YControl::ComputeMinimalSizeTree() {
    UpdateCollapsedSize();
    ForEachChild([](YControl& child) { child.ComputeMinimalSizeTree(); });

    if (autoDetectMinimalSize) {
        const YSize measured = MeasureOuterSize(true);
        if (!keepMinimalSize)
            minimumSize = measured;
        // Makes the control share spare room in proportion to its minimum: a 100 by 20 minimum
        // gives the ratio 100 to 20.
        if (ratioFromMinimalSize)
            layoutRatio = {minimumSize.width, minimumSize.height};
    }
    if (!autoSized || overlay)
        return;
    size_ = sizeIsMinimalSize ? minimumSize : Larger(size_, minimumSize);
    // An axis without elasticity is cut to the minimum, since extra length there would go to no
    // control and the user could not resize it away.
    if (IsRoot() && !noWindowSizeClamp) {
        const YElasticity elasticity = GetElasticity();
        for (YAxis axis : kAxes)
            if (!elasticity[axis])
                Along(size_, axis) = Along(minimumSize, axis);
    }
}

void YControl::UpdateCollapsedSize() {
    if (collapsed_)
        collapsedSize_ = GetStyle().GetFrameHeight(*this);
}

// Places the control in a cell of the parent. Stretching fills the cell less the border on both
// sides: 100 of room and a border of 5 give 90, and too little room gives 0. A control that does
// not stretch keeps its effective size, even if that exceeds the cell.
void YControl::PlaceInRect(const YRect& cell) {
    for (YAxis axis : kAxes) {
        const int border = layoutBorder[axis], room = Along(cell.Size(), axis);
        const bool stretches = layoutRatio[axis] != 0 || plastic;
        const int length = stretches ? std::max(room - 2 * border, 0) : Along(GetEffectiveSize(), axis);

        int& place = Along(position_, axis);
        if (stretches || IsNear(layoutPlacement, axis))
            place = Low(cell, axis) + border;
        else if (IsFar(layoutPlacement, axis))
            place = High(cell, axis) - length - border;
        else
            place = Low(cell, axis) + (room - length) / 2;
        // A collapsed control keeps the height to which it will return.
        if (axis == YAxis::X || !collapsed_)
            Along(size_, axis) = length;
    }
    // Needs the position just set, and a parent whose own absolute position is up to date.
    if (parent_)
        absolutePosition_ = parent_->absolutePosition_ + GetPositionInParent();
}

void YControl::Initialize() {
    if (captionType_ != YCaptionType::None && captionButtons_.Has(YCaptionFlag::Help) && !useParentHelp)
        HideHelpButtonIfNoHelp();

    YStyle& style = GetStyle();
    if (attachedStyle_ && attachedStyle_.get() != &style)
        DetachStyle();
    // The shared pointer keeps the style alive while the control is attached to it.
    attachedStyle_ = GetWindowState().GetEffectiveStyle();
    UpdatePaintingBounds();
    style.PrepareControl(*this);
    initialized_ = true;
    // Comes last in the parent and before its children's turn in `InitializeAll`, because they
    // clip themselves to the rectangles set here.
    ArrangeLayouts();
}

// Clips the control to what its parent can show, in the control's own coordinates: parent room
// from 0 to 99 and a place of 80 leave -80 to 19, so a 50 wide control paints 0 to 19. Overlays
// escape the client rectangle but not the parent's own painting bounds.
void YControl::UpdatePaintingBounds() {
    paintingBounds_ = GetRect();
    if (!parent_)
        return;
    const YPoint place = GetPositionInParent();
    absolutePosition_ = parent_->absolutePosition_ + place;
    YRect room = parent_->paintingBounds_;
    if (!overlay)
        room = parent_->collapsed_
                   ? YRect()
                   : YRect::Intersect(room, layoutManaged_ ? parent_->clientArea_ : parent_->clientRect_);
    paintingBounds_ = YRect::Intersect(paintingBounds_, room.Moved(-place));
}

void YControl::InitializeAll() {
    if (!IsLive())
        return;
    // Initialising runs style code and `ClientRectChanged`, after which the control may no longer
    // exist.
    const YControlRef<> self = this;
    Initialize();
    if (self)
        ForEachChild([](YControl& child) {
            if (child.visible_)
                child.InitializeAll();
        });
}

// Each layout takes its strip and returns the rest for the next, and the client control gets what
// remains. `clientArea_` keeps the room from before the layouts, `clientRect_` the room after
// them.
void YControl::ArrangeLayouts() {
    auto [content, client] = GetStyle().GetClientRects(*this);
    ClientRectChanged(content, client);
    clientArea_ = client;
    for (const auto& child : children_)
        child->UpdateCollapsedSize();

    // A collapsed control has no room, and its children keep their sizes for when it returns.
    if (!collapsed_) {
        for (const auto& layout : layouts_)
            client = layout->Arrange(client);
        if (clientControl_)
            clientControl_->PlaceInRect(client);
    }
    clientRect_ = client;
    contentRect_ = YRect::Intersect(content, client);
}

// A root redoes the whole window, even when hidden. Any other control just initialises its own
// subtree again, without measuring minimal sizes.
void YControl::UpdateLayout() {
    if (!IsLive())
        return;
    if (IsRoot())
        return RecomputeLayout();
    if (!visible_)
        return;
    const YControlRef<> self = this;
    InitializeAll();
    if (self)
        Invalidate();
}

void YControl::RecomputeLayout() {
    if (!IsRoot())
        return root_->RecomputeLayout();

    Root& window = *window_;
    {
        // Setters that are called meanwhile must not start a pass of their own.
        const YLayoutSuspendGuard suspended(*this);
        // The flag is set before the loading starts, so a nested pass cannot load the file twice.
        // A placement that was restored cancels the centring.
        if (autoSaveState && !std::exchange(window.stateFileLoaded, true) && LoadStateFile() && window.placementLoaded)
            moveToScreenCenter = false;
        UpdateCollapsedSize();
        if (!std::exchange(window.sizesAdapted, true))
            AdaptSizeTree();
        // Runs once, and again after `ResetMinimalSize` clears the flag. Whether the user can
        // resize the window follows from the elasticity of its contents.
        if (autoDetectMinimalSize && !window.minimalSizeComputed) {
            ResetSizesByStyle();
            ComputeMinimalSizeTree();
            window.minimalSizeComputed = true;
            resizable = GetElasticity();
        }
    }
    // Must precede `InitializeAll`, which returns at once for a control that is not live.
    live_ = true;
    InitializeAll();
    window.SyncSize();

    if (window.systemWindow && !backgroundBitmap_) {
        YAlphaMask shape;
        GetStyle().GetWindowMask(*this, shape);
        if (!shape.IsEmpty())
            window.systemWindow->SetShape(shape);
    }
    // Comes after `SyncSize`, so that the window is centred at its new size, and happens once.
    if (std::exchange(moveToScreenCenter, false))
        MoveToScreenCenter();
    Invalidate();
    // Controls may have moved under a pointer that stood still.
    UpdateHoverAtMouse();
}

void YControl::ResetMinimalSize() {
    GetWindowState().minimalSizeComputed = false;
    root_->UpdateLayout();
}

void YControl::OnRefresh() {
    Invalidate();
    UpdateLayout();
}
