#pragma once

#include "base/text/YCharFilter.h"
#include "gui/controls/YControl.h"
#include "gui/toolkit/edits/YEditLines.h"

class YButton;
class YMenu;
class YScrollBar;

/// Text entry: one line, or a block that scrolls. What the user changes posts `changeEvent`; the setters do not.
/// Positions count UTF-16 units, from 0 before the first to the text's length after the last.
class YEdit : public YControl {
public:
    struct Range {
        int start = 0, end = 0;

        bool IsEmpty() const { return end <= start; }
        friend bool operator==(Range, Range) = default;
    };

    /// The button opens the on-screen keyboard.
    YEdit(YControl* parent, const YString& id = {}, const YString& text = {}, bool withKeyboardButton = true);
    ~YEdit() override;

    /// Posted for Enter in a single line. Without handlers, the key goes on to the window's default button.
    YEvent<> enterEvent;
    /// Shown while there is neither text nor focus.
    YString hint;
    /// The least height.
    int minimumVisibleLines = 1;
    bool clipboardEnabled = true;
    /// The window of its on-screen keyboard, which must not outlive it.
    std::unique_ptr<YControl> keyboardWindow;

    const YString& GetText() const { return text_; }
    /// Cuts it to the maximum length. A different text drops the selection.
    void SetText(const YString& text);
    /// As drawn, which hides a password.
    YString GetDisplayText() const;

    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    const YCharFilter::Interface& GetFilter() const { return filter_; }
    /// Limits what can be typed and pasted.
    void SetFilter(const YCharFilter::Interface& filter) { filter_ = filter; }
    /// Unless it is 0, a single line shows it for every character, and its text is neither copied nor stored.
    void SetMaskCharacter(char16_t mask);
    bool IsMasked() const { return mask_ != 0 && !multiLine_; }
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    bool IsMultiLine() const { return multiLine_; }
    void SetMultiLine(bool on);
    void SetWrapLines(bool on);
    void SetCenterText(bool on);
    /// Takes over the text, caret, selection and limits, and how they are shown.
    void CopyFrom(const YEdit& source);

    // Positions are clamped to the text.
    int GetCaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    /// In order. Without a selection, empty and at the caret.
    Range GetSelection() const;
    bool HasSelection() const { return !GetSelection().IsEmpty(); }
    /// `start` is the end that stays when Shift extends it. A negative `end` selects nothing.
    void SetSelection(int start, int end);
    void ClearSelection() { SetSelection(caret_, -1); }
    void SelectAll();
    void EnsureCaretVisible();

    // What the user's keys and menu do. A failure of the clipboard is shown in a message.
    /// Replaces the selection. Does nothing when the text has its maximum length.
    void InsertChar(char16_t unit);
    /// True when it copied anything.
    bool Copy();
    void Cut();
    void Paste();

    /// Empty for a single line, and until the first layout.
    const YEditLines& GetLines() const { return lines_; }
    int GetFirstVisibleLine() const { return firstVisibleLine_; }
    /// The position left of the character under the point. Centred text keeps its caret.
    int HitTestText(YPoint point) const;

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, multiLine_}; }
    void Initialize() override;
    /// Also follows a change of font.
    void Invalidate() override;
    void PaintContent(YDrawer& drawer) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint) const override { return YStdCursor::IBeam; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    void OnTimer() override;

private:
    const YRect& GetTextRect() const { return GetInclusiveClientRect(); }
    int ClampPosition(int position) const;
    void LayoutLines();
    void UpdateScrollBars();
    void ShowCaret(bool show);

    void ScrollLineToCaret(const YString& shown);
    void PaintLine(YDrawer& drawer, const YString& line, int start, const YRect& rect, bool hasCaret) const;

    bool HandleKeyDown(const YSystemEvent& event);
    bool HandleEditingKey(const YSystemEvent& event);
    bool TakesKeyUp(int key) const;
    /// Where a key takes the caret; nothing for one that does not move it.
    std::optional<int> GetCaretTarget(int key, bool extend) const;
    int GetNeighbour(int direction) const;
    int GetPositionInLine(int index, int x) const;
    int GetCaretOffset() const;
    void MoveCaret(int position, bool extend);
    void SelectWordAt(YPoint point);
    void Replace(Range range, const YString& text);
    bool CanCopy() const { return clipboardEnabled && HasSelection() && !IsMasked(); }
    bool TryClipboard(const std::function<void()>& operation);
    void ShowContextMenu();
    void OnContextMenuClosed();

    YString text_;
    YEditLines lines_;
    /// The font for which the lines were broken.
    YStdFont linesFont_ = YStdFont::Normal;
    int caret_ = 0, selectionStart_ = 0, selectionEnd_ = -1;
    /// Characters in a single line, and pixels otherwise.
    int horizontalScroll_ = 0;
    int firstVisibleLine_ = 0, visibleLines_ = 1;
    int maxLength_ = INT_MAX;
    YCharFilter::Interface filter_ = YCharFilter::AllFilter;
    char16_t mask_ = 0;
    bool wrapLines_ = true, readOnly_ = false, multiLine_ = false, centerText_ = false, caretShown_ = false;
    /// A double click selected a word, which a twitch of the mouse before its release must not undo.
    bool wordSelected_ = false;
    YScrollBar& verticalBar_;
    YScrollBar& horizontalBar_;
    YButton* keyboardButton_ = nullptr;
    std::unique_ptr<YMenu> contextMenu_;
};

class YMultiLineEdit : public YEdit {
public:
    YMultiLineEdit(YControl* parent, const YString& id = {}, const YString& text = {}, bool withKeyboardButton = true);
};
