/*
 * Blends the parameter values of four slots by the position of a handle on a square pad and puts
 * the blend into the running plugin. The constructor samples the slots by loading them into the
 * plugin one after another, then restores the live settings from a backup. From then on a mouse
 * event becomes a position on the pad, MoveHandle clamps it, and ApplyMorph writes the mixed
 * values under the state lock before it tells the host. BeginGestures and EndGestures bracket a
 * drag and share a flag that keeps them paired.
 */
#include "editors/frame/YABCDEditor.h"

#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"
#include "base/xml/YStoreContext.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YDrawer.h"
#include "gui/toolkit/buttons/YButton.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kCornerSlots = 4;
// Slot n sits at x = n % 2, y = n / 2, so slot 2 (C) is {0, 1}, the bottom left. GetMorphedValue
// unpacks its four values in this same order.
constexpr YPointF kCorners[kCornerSlots] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr const char* kCornerNames[kCornerSlots] = {"A", "B", "C", "D"};
/// What a parameter may differ by before it is set again.
constexpr double kUnchanged = 0.00001;
/// In unscaled units.
constexpr int kPadSize = 300, kInset = 8, kCornerSize = 16, kCentreRadius = 3, kDotRadius = 2;

YColor WithAlphaScaled(YColor color, int factor) {
    return color.WithOpacity(factor);
}

} // namespace

/// The pad with its handle. The handle's centre lies `inset` inside the edges at the corners.
class YABCDEditor::Pad final : public YControl {
public:
    Pad(YControl* parent, YABCDEditor& editor) : YControl(parent, "Pad"), editor_(editor) {
        minimumClientSize = {kPadSize, kPadSize};
    }

    YRect GetPadRectangle() const {
        const YRect client = GetClientRect();
        return {client.left + Inset(), client.top + Inset(), client.right - Inset(), client.bottom - Inset()};
    }
    // Scales by the width less one, as PositionOf divides by it, so the two undo each other up to
    // the rounding down. With a pad 285 wide, x = 0.5 gives floor(284 * 0.5) = 142 pixels from its
    // left edge.
    YPoint GetHandleCentre() const {
        const YRect pad = GetPadRectangle();
        const YPointF handle = editor_.GetHandle();
        return {pad.left + int(std::floor((pad.Width() - 1) * handle.x)),
                pad.top + int(std::floor((pad.Height() - 1) * handle.y))};
    }
    YRect GetHandleRectangle() const {
        const YPoint centre = GetHandleCentre();
        return {centre.x - Inset(), centre.y - Inset(), centre.x + Inset() - 1, centre.y + Inset() - 1};
    }

    bool HandleMouseEvent(const YSystemEvent& event) override {
        const YPoint mouse = ToLocal(event);
        switch (event.kind) {
        case YSystemEvent::LeftDown:
            if (!GetClientRect().Contains(mouse))
                break;
            // The gestures open before the first MoveHandle, so that the automation it sends
            // already falls inside them.
            editor_.BeginGestures();
            if (!GetHandleRectangle().Contains(mouse))
                editor_.MoveHandle(PositionOf(mouse));
            // The point that was grabbed stays under the pointer.
            grab_ = mouse - GetHandleCentre();
            // A press on the handle leaves it in place and keeps the offset: grabbed 3 pixels
            // right of the centre, a pointer at 103 puts the centre at 100. A press in the border
            // outside the pad is clamped, and the offset left over goes into the grab as well.
            dragging_ = true;
            BeginMouseCapture();
            Invalidate();
            return true;
        case YSystemEvent::MouseMove:
            if (!dragging_)
                break;
            editor_.MoveHandle(PositionOf(mouse - grab_));
            Invalidate();
            return true;
        case YSystemEvent::LeftUp:
            if (!dragging_)
                break;
            // Cleared before the capture ends. Should that lead to CancelMouseCapture, it finds no
            // drag and does not end the gestures a second time.
            dragging_ = false;
            EndMouseCapture();
            editor_.EndGestures();
            return true;
        default: break;
        }
        return YControl::HandleMouseEvent(event);
    }
    // A drag can end without a button release when the capture is taken away. The host's gestures
    // are closed here then, and the handle stays where it was.
    void CancelMouseCapture() override {
        if (std::exchange(dragging_, false))
            editor_.EndGestures();
    }
    Cursor GetCursor(YPoint point) const override {
        return dragging_ || GetHandleRectangle().Contains(point) ? YStdCursor::Move : YStdCursor::Cross;
    }

    void PaintContent(YDrawer& drawer) override {
        const YRect client = GetClientRect();
        const YColor marks = GetStyleColor(YStdColor::Blue);
        const YColor lines = WithAlphaScaled(marks, 80);
        drawer.MoveTo(client.TopLeft());
        drawer.LineTo({client.right, client.bottom}, lines);
        drawer.MoveTo({client.right, client.top});
        drawer.LineTo({client.left, client.bottom}, lines);
        const YPoint middle = client.Center();
        drawer.VerticalLine(middle.x, client.top, client.bottom, lines);
        drawer.HorizontalLine(client.left, middle.y, client.right, lines);
        drawer.FillCircle(middle, ScaleX(kCentreRadius), marks);

        const int corner = ScaleX(kCornerSize);
        const YFont& font = GetStyle().GetFont(YStdFont::Bold);
        for (int slot = 0; slot < kCornerSlots; ++slot) {
            // The right and bottom edges count as part of the rectangle, hence the + 1: with a
            // right edge of 299 and a size of 16, the square runs from 284 to 299.
            const int x = kCorners[slot].x == 0 ? client.left : client.right - corner + 1;
            const int y = kCorners[slot].y == 0 ? client.top : client.bottom - corner + 1;
            const YRect square{x, y, x + corner - 1, y + corner - 1};
            drawer.FillRectangle(square, marks);
            drawer.AlignedTextOut(font, square, YString(kCornerNames[slot]),
                                  YTextFlags::Center | YTextFlags::Middle | YTextFlags::SingleLine,
                                  GetStyleColor(YStdColor::Light));
        }

        // Painted last, so that the handle stays visible over a corner square. Its radius equals
        // the pad's inset, which lets it just reach the edge of the control there.
        const YColor handle = GetStyleColor(YStdColor::Shape);
        const YPoint centre = GetHandleCentre();
        drawer.FillCircle(centre, Inset(), WithAlphaScaled(handle, 60));
        drawer.Circle(centre, Inset(), handle);
        drawer.FillCircle(centre, ScaleX(kDotRadius), handle);
    }

private:
    int Inset() const { return ScaleX(kInset); }
    // May return values outside 0..1 for a point beyond the pad; MoveHandle clamps them. The lower
    // bound of 1 avoids a division by zero when the pad has shrunk to nothing.
    YPointF PositionOf(YPoint centre) const {
        const YRect pad = GetPadRectangle();
        return {double(centre.x - pad.left) / std::max(1, pad.Width() - 1),
                double(centre.y - pad.top) / std::max(1, pad.Height() - 1)};
    }

    YABCDEditor& editor_;
    // Pointer minus handle centre, in pixels. It has a meaning only while dragging_ is set.
    YPoint grab_;
    bool dragging_ = false;
};

YABCDEditor::YABCDEditor(YControl& owner, YTavolinAudioEffectPlugin& plugin)
    : YWindow(&owner, "ABCDEditor", TranslateString("ABCD morphing")), plugin_(plugin) {
    autoDetectMinimalSize = true;
    pad_ = &Create<Pad>(*this);
    YLayout& buttons = AddLayout<YLayoutBottom>();
    buttons.Create<YButton>("Ok", YButton::Kind::Ok).SetDefault();
    buttons.Create<YButton>("Cancel", YButton::Kind::Cancel);
    SetClientLayoutControl(pad_);

    // The slots past D have no corner, so the handle then starts in the middle. Nothing is applied
    // until it moves, whatever it shows at first.
    const int slot = plugin.GetActiveSlot();
    if (slot < kCornerSlots)
        handle_ = kCorners[slot];

    // The backup must be complete before the first slot is loaded, because loading overwrites the
    // live settings. StoreSettings works in both directions, and the context decides which.
    auto saving = YStoreContext::Storing(backup_);
    plugin.StoreSettings(saving);
    corners_.resize(size_t(plugin.GetParameterCount()));
    for (int corner = 0; corner < kCornerSlots; ++corner) {
        if (const auto settings = plugin.GetSlotSettings(corner)) {
            auto loading = YStoreContext::Loading(*settings);
            plugin.StoreSettings(loading);
        }
        for (size_t parameter = 0; parameter < corners_.size(); ++parameter)
            corners_[parameter][size_t(corner)] = plugin.GetParameter(int(parameter));
    }
    auto restoring = YStoreContext::Loading(backup_);
    plugin.StoreSettings(restoring);
}

// A window destroyed in the middle of a drag would leave the host with open gestures.
YABCDEditor::~YABCDEditor() {
    EndGestures();
}

// Covers every parameter, since a move may change any of them. The number of corners_ is fixed in
// the constructor, so EndGestures closes exactly what was opened here.
void YABCDEditor::BeginGestures() {
    if (std::exchange(inGesture_, true))
        return;
    for (int parameter = 0; parameter < int(corners_.size()); ++parameter)
        plugin_.BeginParameterGesture(parameter);
}

void YABCDEditor::EndGestures() {
    if (!std::exchange(inGesture_, false))
        return;
    for (int parameter = 0; parameter < int(corners_.size()); ++parameter)
        plugin_.EndParameterGesture(parameter);
}

// Mixes down the left and right edges first, then across. For a = 0, b = 1, c = 0.4, d = 0.8 at x
// = 0.25, y = 0.5 the edges give 0.2 and 0.9, and the result is 0.75 * 0.2 + 0.25 * 0.9 = 0.375.
// An index out of range throws.
double YABCDEditor::GetMorphedValue(int parameter) const {
    const auto& [a, b, c, d] = corners_.at(size_t(parameter));
    const double x = handle_.x, y = handle_.y;
    return (1 - x) * ((1 - y) * a + y * c) + x * ((1 - y) * b + y * d);
}

void YABCDEditor::MoveHandle(YPointF position) {
    handle_ = {std::clamp(position.x, 0.0, 1.0), std::clamp(position.y, 0.0, 1.0)};
    pad_->Invalidate();
    ApplyMorph();
}

void YABCDEditor::ApplyMorph() {
    // The values change under the lock, all at once for the audio; the host hears of them after it, so that it may
    // answer at leisure.
    std::vector<int> changed;
    {
        const YMutexLocker locker(plugin_.StateLock());
        for (int parameter = 0; parameter < int(corners_.size()); ++parameter) {
            const double value = GetMorphedValue(parameter);
            if (std::abs(value - plugin_.GetParameter(parameter)) <= kUnchanged)
                continue;
            plugin_.SetParameter(parameter, value);
            changed.push_back(parameter);
        }
        plugin_.ResetInterpolation();
    }
    // The value is read back from the plugin, so the host hears what the plugin holds and not what
    // was computed.
    for (const int parameter : changed)
        plugin_.SendAutomationToHost(parameter, plugin_.GetParameter(parameter));
    if (YControl* owner = GetOwnerWindow())
        owner->UpdateLayout();
}
