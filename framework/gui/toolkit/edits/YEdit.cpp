// An edit's text, layout, painting and state.
#include "gui/toolkit/edits/YEdit.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YFont.h"
#include "gui/toolkit/YControlHelp.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/edits/YKeyGlyph.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

#include <algorithm>

namespace {

constexpr int kCaretBlinkMilliseconds = 200;

const YCharFilter::Interface& ParseCharFilter(const YString& name) {
    if (name.EqualsNoCase("int"))
        return YCharFilter::IntegerFilter;
    return name.EqualsNoCase("float") ? YCharFilter::FloatFilter : YCharFilter::AllFilter;
}

} // namespace

YEdit::YEdit(YControl* parent, const YString& id, const YString& text, bool withKeyboardButton)
    : YControl(parent, id), text_(text),
      verticalBar_(AddLayout<YLayoutRight>().Create<YScrollBar>("VScrollBar", YAxis::Y)),
      horizontalBar_(AddLayout<YLayoutBottom>().Create<YScrollBar>("HScrollBar", YAxis::X)) {
    SetControlType(YControlType::Edit);
    hoverLook = true;
    layoutRatio.y = 0;
    for (YScrollBar* bar : {&verticalBar_, &horizontalBar_}) {
        bar->SetVisible(false);
        bar->tabStop = bar->enableSaveState = false;
        bar->changeEvent.Add(this, [this, bar] {
            (bar == &verticalBar_ ? firstVisibleLine_ : horizontalScroll_) = bar->GetScrollPosition();
            Invalidate();
        });
    }
    SetSizeByStyle();
    if (!withKeyboardButton)
        return;

    keyboardButton_ = &AddLayout<YLayoutRight>().Create<YButton>(
        "Key", YContent::FromImage(MakeKeyGlyph(YKeyGlyph::Keyboard, *this)));
    keyboardButton_->SetControlType(YControlType::NoBackground);
    keyboardButton_->tabStop = false;
    keyboardButton_->clickEvent.Add(this, [this] {
        if (const auto& showKeyboard = YDialogHooks::Get().showKeyboard)
            showKeyboard(*this);
    });
}

YEdit::~YEdit() = default;

YMultiLineEdit::YMultiLineEdit(YControl* parent, const YString& id, const YString& text, bool withKeyboardButton)
    : YEdit(parent, id, text, withKeyboardButton) {
    SetMultiLine(true);
    layoutRatio.y = 100;
}

void YEdit::SetText(const YString& text) {
    YString kept = text.Left(maxLength_);
    if (kept == text_)
        return;
    text_ = std::move(kept);
    SetCaretPosition(caret_);
    ClearSelection();
    LayoutLines();
    Invalidate();
}

YString YEdit::GetDisplayText() const {
    return IsMasked() ? YString().AppendRepeated(mask_, text_.GetLength()) : text_;
}

void YEdit::SetMaxLength(int length) {
    if (std::max(length, 0) == maxLength_)
        return;
    maxLength_ = std::max(length, 0);
    const int start = selectionStart_, end = selectionEnd_;
    SetText(text_);
    SetSelection(start, end);
}

void YEdit::SetMaskCharacter(char16_t mask) {
    mask_ = mask;
    Invalidate();
}

void YEdit::SetReadOnly(bool on) {
    readOnly_ = on;
    if (keyboardButton_)
        keyboardButton_->SetVisible(!on);
}

void YEdit::SetMultiLine(bool on) {
    if (std::exchange(multiLine_, on) == on)
        return;
    horizontalScroll_ = 0;
    verticalBar_.SetVisible(on);
    horizontalBar_.SetVisible(on && !wrapLines_);
    // Beside many lines it keeps to the corner, out of the text's way.
    if (keyboardButton_) {
        keyboardButton_->layoutRatio.y = on ? 0 : 100;
        keyboardButton_->layoutPlacement = on ? YAlignment::LeftTop : YAlignment::Left;
    }
    UpdateLayout();
}

void YEdit::SetWrapLines(bool on) {
    if (std::exchange(wrapLines_, on) == on)
        return;
    horizontalScroll_ = 0;
    horizontalBar_.SetVisible(multiLine_ && !on);
    UpdateLayout();
}

void YEdit::SetCenterText(bool on) {
    if (std::exchange(centerText_, on) != on)
        Invalidate();
}

void YEdit::CopyFrom(const YEdit& source) {
    SetMaxLength(source.maxLength_);
    SetText(source.text_);
    SetFont(source.GetFont());
    SetCaretPosition(source.caret_);
    SetSelection(source.selectionStart_, source.selectionEnd_);
    SetFilter(source.filter_);
    SetMaskCharacter(source.mask_);
    SetMultiLine(source.multiLine_);
    SetWrapLines(source.wrapLines_);
    SetCenterText(source.centerText_);
    hint = source.hint;
    minimumVisibleLines = source.minimumVisibleLines;
    clipboardEnabled = source.clipboardEnabled;
    minimumClientSize = source.minimumClientSize;
}

int YEdit::ClampPosition(int position) const {
    return std::clamp(position, 0, text_.GetLength());
}

void YEdit::SetCaretPosition(int position) {
    if (std::exchange(caret_, ClampPosition(position)) != ClampPosition(position))
        Invalidate();
}

YEdit::Range YEdit::GetSelection() const {
    if (selectionEnd_ < 0 || selectionEnd_ == selectionStart_)
        return {caret_, caret_};
    return {std::min(selectionStart_, selectionEnd_), std::max(selectionStart_, selectionEnd_)};
}

void YEdit::SetSelection(int start, int end) {
    const Range previous = GetSelection();
    selectionStart_ = ClampPosition(start);
    selectionEnd_ = end < 0 ? -1 : ClampPosition(end);
    if (GetSelection() != previous)
        Invalidate();
}

void YEdit::SelectAll() {
    SetCaretPosition(text_.GetLength());
    SetSelection(0, caret_);
}

void YEdit::Initialize() {
    YControl::Initialize();
    LayoutLines();
}

void YEdit::Invalidate() {
    if (std::exchange(linesFont_, GetFont()) != GetFont())
        LayoutLines();
    YControl::Invalidate();
}

YSize YEdit::GetContentSize() const {
    return {0, minimumVisibleLines * GetTextFont().GetLineHeight()};
}

void YEdit::LayoutLines() {
    if (!multiLine_ || !IsInitialized())
        return lines_.Clear();
    const YFont& font = GetTextFont();
    lines_.Break(text_, font, GetTextRect().Width(), wrapLines_);
    visibleLines_ = std::max(GetTextRect().Height() / std::max(font.GetLineHeight(), 1), 1);
    UpdateScrollBars();
}

void YEdit::UpdateScrollBars() {
    verticalBar_.SetRange(0, std::max(lines_.GetCount() - 1, 0), firstVisibleLine_, visibleLines_);
    firstVisibleLine_ = verticalBar_.GetScrollPosition();
    horizontalBar_.increase = GetTextFont().GetLineHeight();
    horizontalBar_.SetRange(0, lines_.GetWidest(), horizontalScroll_, std::max(GetTextRect().Width(), 1));
    horizontalScroll_ = horizontalBar_.GetScrollPosition();
}

/// From the start of its line, in pixels.
int YEdit::GetCaretOffset() const {
    const int start = lines_[lines_.Find(caret_)].start;
    return GetTextFont().GetTextWidth(text_.Mid(start, caret_ - start));
}

void YEdit::EnsureCaretVisible() {
    if (lines_.GetCount() == 0)
        return;
    const int line = lines_.Find(caret_);
    firstVisibleLine_ = std::clamp(firstVisibleLine_, line - visibleLines_ + 1, line);
    if (const int x = GetCaretOffset(); !wrapLines_)
        horizontalScroll_ = std::min(std::max(horizontalScroll_, x - GetTextRect().Width() + 1), x);
    UpdateScrollBars();
    Invalidate();
}

int YEdit::GetPositionInLine(int index, int x) const {
    const YEditLines::Line line = lines_[std::clamp(index, 0, lines_.GetCount() - 1)];
    return line.start + GetTextFont().GetCharacterAtPosition(text_.Mid(line.start, line.length), x).count;
}

int YEdit::HitTestText(YPoint point) const {
    if (centerText_)
        return caret_;
    const YFont& font = GetTextFont();
    YPoint offset = point - GetTextRect().TopLeft();
    if (multiLine_) {
        const int height = std::max(font.GetLineHeight(), 1);
        const int line = int((int64_t{firstVisibleLine_} * height + offset.y) / height);
        return lines_.GetCount() == 0 ? 0 : GetPositionInLine(line, offset.x + horizontalScroll_);
    }
    const YString shown = GetDisplayText();
    int position = ClampPosition(horizontalScroll_);
    if (offset.x >= 0)
        return position + font.GetCharacterAtPosition(shown.Mid(position), offset.x).count;
    while (position > 0 && offset.x < 0)
        offset.x += font.GetAdvance(shown[--position]);
    return position;
}

void YEdit::ShowCaret(bool show) {
    caretShown_ = show;
    Invalidate();
    if (show)
        StartTimer(kCaretBlinkMilliseconds);
    else
        StopTimer();
}

void YEdit::OnTimer() {
    caretShown_ = !caretShown_;
    InvalidateRect(GetTextRect());
    // A blink that waited for the next regular repaint would stutter.
    UpdateWindowNow();
}

void YEdit::PaintContent(YDrawer& drawer) {
    const YRect area = GetTextRect();
    const YClipGuard clip(drawer, area);
    const YString shown = GetDisplayText();
    if (shown.IsEmpty() && !IsFocused()) {
        drawer.AlignedTextOut(drawer.GetFont(YStdFont::Italic), area, hint,
                              centerText_ ? kCenteredLabelText : kLabelText, GetStyleColor(YStdColor::Text));
        return;
    }
    if (!multiLine_) {
        ScrollLineToCaret(shown);
        return PaintLine(drawer, shown.Mid(horizontalScroll_), horizontalScroll_, area, true);
    }

    const int height = std::max(GetTextFont().GetLineHeight(), 1), caretLine = lines_.Find(caret_);
    YRect rect{area.left - horizontalScroll_, area.top, area.right, area.top + height - 1};
    for (int index = firstVisibleLine_; index < lines_.GetCount() && rect.top <= area.bottom; ++index) {
        const YEditLines::Line line = lines_[index];
        PaintLine(drawer, text_.Mid(line.start, line.length), line.start, rect, index == caretLine);
        rect = rect.Moved({0, height});
    }
}

/// Scrolls no further than it takes to show the caret and to fill the edit.
void YEdit::ScrollLineToCaret(const YString& shown) {
    const auto firstFittingBefore = [&](int position) {
        int room = GetTextRect().Width();
        while (position > 0 && (room -= GetTextFont().GetAdvance(shown[position - 1])) > 0)
            --position;
        return position;
    };
    const int last = std::min(caret_, firstFittingBefore(shown.GetLength()));
    horizontalScroll_ = std::max(std::min(horizontalScroll_, last), firstFittingBefore(caret_));
}

/// `start` is the position of the line's first character.
void YEdit::PaintLine(YDrawer& drawer, const YString& line, int start, const YRect& rect, bool hasCaret) const {
    const YFont& font = GetTextFont();
    const YColor color = GetStyleColor(YStdColor::Text);
    const int left = rect.left + (centerText_ ? std::max(rect.Width() - font.GetTextWidth(line), 0) / 2 : 0);
    const auto toX = [&](int position) { return left + font.GetTextWidth(line.Left(std::max(position - start, 0))); };

    drawer.AlignedTextOut(font, {left, rect.top, rect.right, rect.bottom}, line, kLabelText, color);
    const Range selection = GetSelection();
    if (const YRect marked{toX(selection.start), rect.top, toX(selection.end) - 1, rect.bottom}; !marked.IsEmpty())
        drawer.FillRectangle(marked, color, YColorOp::Invert);
    // After a line that fills the width, it would be just out of sight.
    if (const int x = toX(caret_); hasCaret && caretShown_)
        drawer.VerticalLine(x == rect.right + 1 ? rect.right : x, rect.top, rect.bottom, color, YColorOp::Invert);
}

void YEdit::AppendHelp(YXMLItem& collector) const {
    YControl::AppendHelp(collector);
    DescribeControl(collector, "Edit",
                    "Edit control provides standard way to specify any kind of text string. It can have limited length "
                    "or limited set of allowed characters. ");
    DescribeGestures(collector,
                     {"<control>Shift+arrows/home/end</control> modifies selection.",
                      "<control>Ctrl+C</control> copies selected text to clipboard.",
                      "<control>Ctrl+V</control> pastes text from clipboard replacing selected text or inserting it "
                      "into current cursor position.",
                      "<control>Ctrl+A</control> selects the whole text.",
                      "<control>Ctrl+Tab</control> inserts a tabulator character. This combination is provided because "
                      "tab key alone moves keyboard focus to the next control."});
}

void YEdit::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    SetWrapLines(element.GetAttributeInt("wraplines", wrapLines_) != 0);
    SetReadOnly(element.GetAttributeInt("readonly", readOnly_) != 0);
    SetMultiLine(element.GetAttributeInt("multiline", multiLine_) != 0);
    SetCenterText(element.GetAttributeInt("centertext", centerText_) != 0);
    SetMaxLength(element.GetAttributeInt("maxlength", maxLength_));
    SetText(element.GetAttribute("text", text_));
    SetCaretPosition(element.GetAttributeInt("cursorpos", caret_));
    if (const YString mask = element.GetAttribute("showchar"); !mask.IsEmpty())
        SetMaskCharacter(mask[0]);
    SetSelection(element.GetAttributeInt("selectionstart", selectionStart_),
                 element.GetAttributeInt("selectionend", selectionEnd_));
    if (const YString* filter = element.FindAttribute("filter"))
        SetFilter(ParseCharFilter(*filter));
}

bool YEdit::StoreState(YXMLItem& element) const {
    const bool stored = YControl::StoreState(element);
    if (IsMasked()) {
        element.RemoveAttribute("text");
        return stored;
    }
    element.SetAttribute("text", text_);
    return true;
}

void YEdit::LoadState(const YXMLItem& element) {
    YControl::LoadState(element);
    SetText(element.GetAttribute("text", text_));
    notifyCallback.Call({this});
}
