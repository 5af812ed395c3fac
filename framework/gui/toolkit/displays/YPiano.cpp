#include "gui/toolkit/displays/YPiano.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YColorShades.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YRepeaterButton.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

namespace {

/// A key's last column within its octave, beside the black keys and below them. There, a black key is only the line
/// between two white ones.
struct PianoKey {
    int upperRight, lowerRight;
    bool black;
};

constexpr PianoKey kPianoKeys[YPiano::kKeysPerOctave] = {
    {9, 13, false}, {19, 15, true},  {28, 29, false}, {38, 31, true},  {46, 46, false}, {55, 61, false},
    {65, 63, true}, {73, 77, false}, {83, 79, true},  {91, 92, false}, {101, 94, true}, {109, 109, false}};

constexpr int kPianoHeight = 56, kOctaveLabelHeight = 14;
constexpr int kPixelsPerNotch = 22, kPixelsPerButtonClick = 55;
constexpr YColor kIvory = YColor::FromRGB(240, 240, 240), kEbony = YColor::FromRGB(20, 20, 20);

bool IsKeySet(std::span<const uint8_t> flags, int key) {
    return size_t(key) < flags.size() && flags[size_t(key)] != 0;
}

YColor HalfAsBright(YColor color) {
    return YColor::FromRGB(color.Red() / 2, color.Green() / 2, color.Blue() / 2, color.Alpha());
}

int GetPianoAlpha(const YDrawer& drawer) {
    return drawer.GetColor(YStdColor::Shape).Alpha() * (drawer.GetStateAlpha() + 1) / 256;
}

} // namespace

YPiano::YPiano(YControl* parent, const YString& id, bool withButtons) : YControl(parent, id) {
    if (withButtons) {
        AddBorderButton("Left", YStdIcon::Left, -kPixelsPerButtonClick);
        AddBorderButton("Right", YStdIcon::Right, kPixelsPerButtonClick);
    } else {
        scrollBar_ = &AddLayout<YLayoutBottom>().Create<YScrollBar>("ScrollBar", YAxis::X);
        scrollBar_->increase = kPixelsPerNotch;
        scrollBar_->changeEvent.Add(this, &YPiano::Invalidate);
        scrollControls_.push_back(scrollBar_);
    }
}

void YPiano::AddBorderButton(const YString& id, YStdIcon icon, int step) {
    auto& button = AddLayout<YLayoutSide>(step < 0 ? YLayoutSide::Side::Left : YLayoutSide::Side::Right)
                       .Create<YRepeaterButton>(id, icon);
    button.useParentHelp = true;
    button.clickEvent.Add(this, [this, step] { SetScrollPosition(GetScrollPosition() + step); });
    scrollControls_.push_back(&button);
}

void YPiano::SetNote(int note) {
    if (!note_.Set(note))
        return;
    Invalidate();
    ScrollToKey(note);
}

void YPiano::SetValueReference(int* variable) {
    note_.Bind(variable);
    Invalidate();
    ScrollToKey(GetNote());
}

YPiano::Rows YPiano::GetRows() const {
    const YRect& rect = GetInclusiveClientRect();
    const int bottom = rect.bottom - ScaleY(kOctaveLabelHeight) + 1;
    return {rect.top + 2 * (bottom - rect.top) / 3, bottom};
}

int YPiano::KeyAt(YPoint point) const {
    const Rows rows = GetRows();
    const YRect& rect = GetInclusiveClientRect();
    if (point.y < rect.top || point.y > rows.bottom)
        return -1;
    const int x = point.x - rect.left + GetScrollPosition();
    for (int key = 0; key < octaveCount * kKeysPerOctave; ++key) {
        const PianoKey& shape = kPianoKeys[key % kKeysPerOctave];
        if (x < key / kKeysPerOctave * kOctaveWidth + (point.y <= rows.split ? shape.upperRight : shape.lowerRight))
            return key;
    }
    return -1;
}

int YPiano::GetScrollPosition() const {
    return scrollBar_ ? scrollBar_->GetScrollPosition() : offset_;
}

void YPiano::SetScrollPosition(int pixels) {
    pendingKey_.reset();
    const int width = octaveCount * kOctaveWidth, view = std::max(GetInclusiveClientRect().Width(), 0);
    offset_ = std::max(std::min(pixels, width - view), 0);
    if (scrollBar_)
        scrollBar_->SetRange(0, width, offset_, view);
    Invalidate();
}

void YPiano::ScrollToKey(int key) {
    const int view = GetInclusiveClientRect().Width();
    const int x = std::clamp(key, 0, std::max(octaveCount, 0) * kKeysPerOctave) * kOctaveWidth / kKeysPerOctave;
    if (view <= 0)
        pendingKey_ = key;
    else if (x < GetScrollPosition() || x >= GetScrollPosition() + view)
        SetScrollPosition(x - view / 2);
}

void YPiano::SetScrollControlsVisible(bool visible) {
    for (YControl* control : scrollControls_)
        control->SetVisible(visible);
}

YSize YPiano::GetContentSize() const {
    return {fillWidth ? 1 : octaveCount * kOctaveWidth, ScaleY(kPianoHeight)};
}

void YPiano::Initialize() {
    YControl::Initialize();
    const std::optional<int> key = pendingKey_;
    SetScrollPosition(GetScrollPosition());
    if (key)
        ScrollToKey(*key);
}

void YPiano::PaintContent(YDrawer& drawer) {
    const YClipGuard clip(drawer, GetInclusiveClientRect());
    const YRect shown = drawer.GetClipRect();
    for (int octave = 0; octave < octaveCount; ++octave) {
        const int left = GetInclusiveClientRect().left - GetScrollPosition() + octave * kOctaveWidth;
        if (left > shown.right || left + kOctaveWidth <= shown.left)
            continue;
        for (int position = 0; position < kKeysPerOctave; ++position)
            PaintKey(drawer, octave * kKeysPerOctave + position, left);
        PaintLabel(drawer, octave, left);
    }
}

void YPiano::PaintKey(YDrawer& drawer, int key, int octaveLeft) const {
    constexpr int kLight = 20, kShadow = -40;
    const int position = key % kKeysPerOctave, alpha = GetPianoAlpha(drawer);
    const PianoKey& shape = kPianoKeys[position];
    const bool selected = markedKeys.empty() ? key == GetNote() : IsKeySet(markedKeys, key);

    YColor upper = (shape.black ? kEbony : kIvory).WithAlpha(alpha);
    if (selected || IsKeySet(highlightedKeys, key)) {
        const YColor color = (selected ? selectionColor : highlightColor).Resolve(drawer);
        upper = shape.black ? HalfAsBright(color) : color;
    }
    YColor lower = shape.black && selected ? kEbony.WithAlpha(alpha) : upper;
    if (key == hoverKey_) {
        upper = Brightened(upper, kLight).WithAlpha(std::min(upper.Alpha() + kLight, 255));
        if (!shape.black)
            lower = upper;
    }
    upper = upper.WithOpacity(alpha);
    lower = lower.WithOpacity(alpha);

    // Two white keys in a row have a gap in place of the black key.
    const int gap = !shape.black && !kPianoKeys[(position + 1) % kKeysPerOctave].black;
    const PianoKey previous = position > 0 ? kPianoKeys[position - 1] : PianoKey{-1, -1, false};
    const Rows rows = GetRows();
    const YRect top{previous.upperRight + 1, GetInclusiveClientRect().top, shape.upperRight - gap, rows.split};
    const YRect bottom{previous.lowerRight + 1, rows.split + 1, shape.lowerRight - gap, rows.bottom};
    drawer.FillRectangleGradient(top.Moved({octaveLeft, 0}), Brightened(upper, kLight), upper,
                                 YGradientDirection::Down);
    drawer.FillRectangleGradient(bottom.Moved({octaveLeft, 0}), upper, Brightened(lower, kShadow),
                                 YGradientDirection::Down);
}

void YPiano::PaintLabel(YDrawer& drawer, int octave, int octaveLeft) const {
    const YRect strip{octaveLeft, GetRows().bottom, octaveLeft + kOctaveWidth - 2, GetInclusiveClientRect().bottom};
    YString label;
    if (octaveLabels.empty())
        label = YString::FromInteger(int64_t{octaveLabelBase} + octave);
    else if (size_t(octave) < octaveLabels.size())
        label = octaveLabels[size_t(octave)];
    const int alpha = GetPianoAlpha(drawer);
    drawer.FillRectangle(strip, kEbony.WithAlpha(alpha));
    drawer.AlignedTextOut(drawer.GetFont(), strip, label, YTextFlags::Center | YTextFlags::Middle,
                          kIvory.WithAlpha(alpha));
}

void YPiano::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    DescribeControl(collector, "Piano", "Piano provides easy way to mark a set of keys for some purpose.");
    DescribeGestures(
        collector,
        {"<control>Left mouse button</control> marks or unmarks particular key.",
         "<control>Mouse-wheel</control> or <control>border buttons</control> scroll the piano if it cannot fit."});
}

void YPiano::OnClick(YPoint point) {
    const int key = KeyAt(point);
    const bool marks = size_t(key) < markedKeys.size();
    if (marks)
        markedKeys[size_t(key)] = !markedKeys[size_t(key)];
    if (marks || (key >= 0 && markedKeys.empty() && note_.Set(key))) {
        FireChangeEvent();
        Invalidate();
    }
    clickEvent.Post({this});
}

void YPiano::SetHoverKey(int key) {
    if (std::exchange(hoverKey_, key) != key)
        Invalidate();
}

bool YPiano::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown: OnClick(ToLocal(event)); return true;
    case YSystemEvent::MouseWheel:
        SetScrollPosition(GetScrollPosition() + kPixelsPerNotch * event.GetWheelSteps());
        [[fallthrough]];
    case YSystemEvent::MouseMove: SetHoverKey(KeyAt(ToLocal(event))); return true;
    case YSystemEvent::MouseLeave: SetHoverKey(-1); return true;
    default: return YControl::HandleMouseEvent(event);
    }
}
