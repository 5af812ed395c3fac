/*
 * Keeps a visible page within a range of doubles and mirrors it in an integer scroll bar. Setters,
 * zooming and loading all end in Update, which clamps the page and position, then refreshes the
 * bar, the buttons and the bound variables before it posts an event. A move of the bar comes back
 * through OnScrollBarChange. The doubles are the authority, and the bar's numbers are derived from
 * them.
 */
#include "gui/toolkit/scrolling/YZoomer.h"

#include "base/xml/YStoreContext.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

#include <cmath>

namespace {

/// The scroll bar's maximum, which stands for the whole range.
constexpr int kBarSteps = (1 << 30) - 1;
/// Zooming in and out again misses the whole range by a rounding error.
constexpr double kPageTolerance = 1e-9;

// Fractions above 1 are capped before the conversion, so the result fits an int. Zero, negative
// values and NaN give 0, and 0.5 gives 536870911.
int ToBarSteps(double fraction) {
    return fraction > 0 ? int(std::min(fraction, 1.0) * kBarSteps) : 0;
}

} // namespace

YZoomer::YZoomer(YControl* parent, const YString& id, YAxis axis, double minimum, double maximum,
                 YFlags<YZoomerButton> buttons, double minimumPageSize)
    : YControl(parent, id), scrollBar_(Create<YScrollBar>("ScrollBar", axis)), minimum_(minimum), maximum_(maximum),
      minimumPageSize_(minimumPageSize), position_(minimum), pageSize_(maximum - minimum) {
    SetControlType(YControlType::Empty);
    tabStop = false;
    // The zoomer stores the view itself, and Update derives the bar from it.
    scrollBar_.enableSaveState = false;
    scrollBar_.changeEvent.Add(this, &YZoomer::OnScrollBarChange);
    SetClientLayoutControl(&scrollBar_);

    const auto addButton = [&](YZoomerButton kind, const char* name, YStdIcon icon, void (YZoomer::*zoom)(bool)) {
        YButton* button = buttons.Has(kind) ? &AddZoomerButton(name, icon) : nullptr;
        if (button)
            button->clickEvent.Add(this, [this, zoom] { (this->*zoom)(true); });
        return button;
    };
    zoomDefault_ = addButton(YZoomerButton::ZoomDefault, "ZoomDefault", YStdIcon::ZoomDefault, &YZoomer::ZoomDefault);
    zoomOut_ = addButton(YZoomerButton::ZoomOut, "ZoomOut", YStdIcon::ZoomOut, &YZoomer::ZoomOut);
    zoomIn_ = addButton(YZoomerButton::ZoomIn, "ZoomIn", YStdIcon::ZoomIn, &YZoomer::ZoomIn);
    SetSizeByStyle();
    // This comes after the buttons are made, so that it can set their enabled state.
    Update(false);
}

YButton& YZoomer::AddZoomerButton(const YString& id, YStdIcon icon) {
    auto& button = Create<YButton>(id, icon);
    button.SetButtonLook(false);
    button.SetSizeByStyle();
    button.useParentHelp = true;
    button.tabStop = false;
    button.layoutPlacement = YAlignment::Center;
    // The list keeps the order of creation, in which LoadFromXML places the buttons again.
    buttons_.push_back(&button);
    PlaceButton(button);
    return button;
}

void YZoomer::PlaceButton(YButton& button) {
    using Side = YLayoutSide::Side;
    AddLayout<YLayoutSide>(scrollBar_.GetOrientation() == YAxis::X ? Side::Right : Side::Bottom).AddControl(button);
}

// The pointers are kept and written on each Update, so the variables must outlive the zoomer or be
// unbound with null.
void YZoomer::BindView(double* start, double* end) {
    boundStart_ = start;
    boundEnd_ = end;
    Update(false);
}

void YZoomer::SetAll(double minimum, double maximum, double position, double pageSize, bool fire) {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = position;
    pageSize_ = pageSize;
    Update(fire);
}

void YZoomer::SetScrollPosition(double position, bool fire) {
    // The requested value is compared before clamping.
    if (position != position_)
        SetAll(minimum_, maximum_, position, pageSize_, fire);
}

void YZoomer::SetPageSize(double pageSize, bool fire) {
    if (pageSize != pageSize_)
        SetAll(minimum_, maximum_, position_, pageSize, fire);
}

void YZoomer::SetMinimumPageSize(double size) {
    minimumPageSize_ = size;
    Update(false);
}

// With a range of 1 and a minimum of 0.1, 0.05 becomes 0.1 and 1.25 becomes 1. The minimum is
// applied last, so it wins even over a smaller range.
double YZoomer::ClampPageSize(double pageSize) const {
    const double range = maximum_ - minimum_;
    return std::max(pageSize < range * (1 - kPageTolerance) ? pageSize : range, minimumPageSize_);
}

void YZoomer::ZoomAt(double x, double pageSize, bool fire) {
    const double share = pageSize_ > 0 ? (x - position_) / pageSize_ : 0.5, page = ClampPageSize(pageSize);
    SetAll(minimum_, maximum_, x - share * page, page, fire);
}

void YZoomer::Update(bool fire) {
    const double range = maximum_ - minimum_;
    pageSize_ = ClampPageSize(pageSize_);
    // The page must be clamped before this, as it limits the position. A page larger than the
    // range starts at the minimum.
    position_ = std::max(minimum_, std::min(position_, maximum_ - pageSize_));

    // A range close to zero would make the division blow up.
    const double scale = std::abs(range) < kCoordinateTolerance ? 1 : 1 / range;
    const int page = std::max(ToBarSteps(pageSize_ * scale), 1);
    // Without an event, this does not call OnScrollBarChange again.
    scrollBar_.SetRange(0, kBarSteps, ToBarSteps((position_ - minimum_) * scale), page);
    // A new stepFraction takes effect only here, at the next Update. With a page of half the range
    // and the default 0.15, an arrow moves 7.5% of the range.
    scrollBar_.increase = ToBarSteps(stepFraction * pageSize_ * scale);

    if (zoomIn_)
        zoomIn_->SetEnabled(pageSize_ > minimumPageSize_);
    for (YButton* button : {zoomOut_, zoomDefault_})
        if (button)
            button->SetEnabled(pageSize_ < range);
    // The variables are written before the event, so that its handlers find the new view in them.
    if (boundStart_)
        *boundStart_ = position_;
    if (boundEnd_)
        *boundEnd_ = position_ + pageSize_;
    if (fire)
        FireChangeEvent();
    if (fire && linkedControl)
        linkedControl->Invalidate();
}

void YZoomer::OnScrollBarChange() {
    // Bar position 0 gives the minimum and kBarSteps the maximum. The page is passed on as it is,
    // so that it loses no precision to the bar's steps.
    SetAll(minimum_, maximum_, minimum_ + (maximum_ - minimum_) * scrollBar_.GetScrollPosition() / kBarSteps, pageSize_,
           true);
}

void YZoomer::LoadFromXML(const YXMLItem& element) {
    // PlaceButton reads the orientation, so this comes first. Without the attribute the zoomer
    // becomes vertical, whatever the constructor was given.
    scrollBar_.SetOrientation(element.GetAttributeInt("vertical", 1) != 0 ? YAxis::Y : YAxis::X);
    RemoveLayouts();
    for (YButton* button : buttons_)
        PlaceButton(*button);
    YControl::LoadFromXML(element);

    const YStoreContext context = YStoreContext::Loading(element);
    context.Store("minpagesize", minimumPageSize_);
    LoadView(context, "position");
}

void YZoomer::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    DescribeControl(collector, "Zoomer", "Zoomer provides a simple way to zoom and move in an enlargeable view. ");
    DescribeGestures(
        collector,
        {"<control>Plus (+) button</control> zooms-in.", "<control>Minus (-) button</control> zooms-out.",
         "<control>Slash (/) button</control> zooms to default ratio, which typically means full zoom-out."});
}

// The minimum page size is not stored. The names must match those that LoadView reads.
bool YZoomer::StoreState(YXMLItem& element) const {
    YControl::StoreState(element);
    element.SetAttributeDouble("mmin", minimum_);
    element.SetAttributeDouble("mmax", maximum_);
    element.SetAttributeDouble("pos", position_);
    element.SetAttributeDouble("pagesize", pageSize_);
    return true;
}

void YZoomer::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    LoadView(YStoreContext::Loading(element), "pos");
}

void YZoomer::LoadView(const YStoreContext& context, const YString& positionName) {
    context.Store("mmin", minimum_);
    context.Store("mmax", maximum_);
    context.Store(positionName, position_);
    context.Store("pagesize", pageSize_);
    // One Update after all four values are read keeps the new position from being clamped against
    // the old range.
    Update(false);
}
