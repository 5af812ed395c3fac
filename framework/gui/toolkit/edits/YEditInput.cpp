// An edit's mouse, keys, clipboard and context menu.
#include "gui/toolkit/edits/YEdit.h"

#include "base/YException.h"
#include "base/text/YCharacter.h"
#include "base/text/YTranslation.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/scrolling/YScrollBar.h"
#include "gui/windowing/YClipboard.h"

namespace {

// The value travels through the menu as an item's int and is cast back in OnContextMenuClosed.
enum class EditCommand { Copy, Paste, Cut, Clear };

// It lies above the blank, so the test for control characters would let it through.
constexpr char16_t kDeleteCode = 127;

bool IsWordCharacter(char16_t unit) {
    return YCharacter::IsLetter(YCharacter::BaseLetter(unit)) || YCharacter::IsDigit(unit);
}

// Low surrogates run from 0xDC00 to 0xDFFF, so the upper six bits decide.
bool IsSecondHalfOfPair(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

/// Its press comes again as a character, so nobody else should act on it.
bool IsTypingKey(int key) {
    return key == YKey::Space || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

/// Ctrl with Alt is how many keyboards type their further characters.
bool IsCtrlWith(char letter, const YSystemEvent& event) {
    return event.key == letter && event.Has(YButtons::Ctrl) && !event.Has(YButtons::Alt);
}

} // namespace

// What is not taken here goes on to YControl, and so do the focus events after they switch the
// caret. A press without Shift drops the selection and sets the caret, which the extending moves
// of a drag then use as their anchor.
bool YEdit::HandleMouseEvent(const YSystemEvent& event) {
    switch (event.kind) {
    case YSystemEvent::LeftDown: MoveCaret(HitTestText(ToLocal(event)), event.Has(YButtons::Shift)); return true;
    case YSystemEvent::MouseMove:
        if (!IsButtonHeld(YButtons::Left))
            break;
        // After a double click, moves with the button held are swallowed until the next MoveCaret
        // resets the flag.
        if (!wordSelected_)
            MoveCaret(HitTestText(ToLocal(event)), true);
        return true;
    case YSystemEvent::LeftDoubleClick: SelectWordAt(ToLocal(event)); return true;
    case YSystemEvent::RightDown: return true;
    case YSystemEvent::RightUp: ShowContextMenu(); return true;
    case YSystemEvent::MouseWheel:
        if (multiLine_)
            return verticalBar_.HandleMouseEvent(event);
        break;
    case YSystemEvent::KeyDown:
        if (HandleKeyDown(event))
            return true;
        break;
    case YSystemEvent::KeyUp:
        if (TakesKeyUp(event.key))
            return true;
        break;
    case YSystemEvent::Character:
        // Line feeds and tabs are inserted on key down, so control characters are dropped here.
        // The filter is asked here because InsertChar checks only the length. A rejected character
        // still counts as handled.
        if (!readOnly_ && event.character >= u' ' && event.character != kDeleteCode && filter_.Accepts(event.character))
            InsertChar(event.character);
        return true;
    case YSystemEvent::ControlFocusGained: ShowCaret(true); break;
    case YSystemEvent::ControlFocusLost: ShowCaret(false); break;
    default: break;
    }
    return YControl::HandleMouseEvent(event);
}

// Moving, selecting everything and copying come before the read-only test, since they leave the
// text alone. A key without a caret target, such as Up in a single line, is tried as a shortcut
// and then as an editing key.
bool YEdit::HandleKeyDown(const YSystemEvent& event) {
    const bool extend = event.Has(YButtons::Shift);
    if (const std::optional<int> target = GetCaretTarget(event.key, extend))
        MoveCaret(*target, extend);
    else if (IsCtrlWith('A', event))
        SelectAll();
    else if (IsCtrlWith('C', event) && clipboardEnabled)
        Copy();
    else
        return !readOnly_ && HandleEditingKey(event);
    return true;
}

bool YEdit::HandleEditingKey(const YSystemEvent& event) {
    switch (event.key) {
    case YKey::Backspace: Replace(HasSelection() ? GetSelection() : Range{GetNeighbour(-1), caret_}, {}); return true;
    case YKey::Delete: Replace(HasSelection() ? GetSelection() : Range{caret_, GetNeighbour(1)}, {}); return true;
    case YKey::Tab:
        // A plain Tab is reported as unused and goes on to YControl; only with Ctrl does it become
        // text.
        if (event.Has(YButtons::Ctrl))
            InsertChar(u'\t');
        return event.Has(YButtons::Ctrl);
    case YKey::Return:
        if (!multiLine_)
            return enterEvent.Post({this});
        InsertChar(u'\n');
        return true;
    default:
        if (IsCtrlWith('V', event))
            Paste();
        else if (IsCtrlWith('X', event) && clipboardEnabled)
            Cut();
        // No member is read here, because the edit may be gone after a failed Paste or Cut. V and
        // X are typing keys, so both shortcuts count as handled.
        return IsTypingKey(event.key);
    }
}

// A single line leaves the release of Up, Down and an unhandled Return to others, as it does with
// their press.
bool YEdit::TakesKeyUp(int key) const {
    if (readOnly_)
        return false;
    switch (key) {
    case YKey::Backspace:
    case YKey::Delete:
    case YKey::Home:
    case YKey::End:
    case YKey::Left:
    case YKey::Right: return true;
    case YKey::Up:
    case YKey::Down: return multiLine_;
    case YKey::Return: return multiLine_ || enterEvent.HasHandlers();
    default: return IsTypingKey(key);
    }
}

// Find gives -1 without lines, so `line` may be used only where `hasLines` holds. Without Shift,
// Left and Right first collapse a selection to its near end instead of stepping: with 0 to 2
// selected, Right goes to 2.
std::optional<int> YEdit::GetCaretTarget(int key, bool extend) const {
    const bool collapses = HasSelection() && !extend, hasLines = lines_.GetCount() > 0;
    const int line = lines_.Find(caret_);
    const auto linesAway = [&](int distance) -> std::optional<int> {
        if (!hasLines)
            return {};
        // The index is not clamped here: Up on the first line asks for -1, and a page can reach
        // beyond either end.
        return GetPositionInLine(line + distance, GetCaretOffset());
    };
    switch (key) {
    case YKey::Left: return collapses ? GetSelection().start : GetNeighbour(-1);
    case YKey::Right: return collapses ? GetSelection().end : GetNeighbour(1);
    case YKey::Home: return hasLines ? lines_[line].start : 0;
    case YKey::End: return hasLines ? lines_[line].GetEnd() : text_.GetLength();
    case YKey::Up: return linesAway(-1);
    case YKey::Down: return linesAway(1);
    case YKey::PageUp: return linesAway(-visibleLines_);
    case YKey::PageDown: return linesAway(visibleLines_);
    default: return {};
    }
}

/// The position one character from the caret, which may be two units.
int YEdit::GetNeighbour(int direction) const {
    const int position = ClampPosition(caret_ + direction);
    // Landing inside a surrogate pair takes one more step the same way. In a text of "a" and one
    // pair, the caret goes left from 3 over 2, the second half, to 1.
    return IsSecondHalfOfPair(text_[position]) ? ClampPosition(position + direction) : position;
}

void YEdit::MoveCaret(int position, bool extend) {
    // Read before the caret moves, as without a selection the old caret is the anchor. It is the
    // raw start, not the ordered one: after a drag from 4 back to 1, Shift+Right must keep 4 and
    // select 2 to 4.
    const int anchor = HasSelection() ? selectionStart_ : caret_;
    wordSelected_ = false;
    SetCaretPosition(position);
    if (extend)
        SetSelection(anchor, caret_);
    else
        ClearSelection();
    EnsureCaretVisible();
    // The blink starts over, so that a caret on the move is always seen.
    if (IsFocused())
        ShowCaret(true);
}

// Grows from the caret in both directions, so a point with no word character on either side
// selects nothing. The flag is set last because MoveCaret resets it.
void YEdit::SelectWordAt(YPoint point) {
    MoveCaret(HitTestText(point), false);
    Range word{caret_, caret_};
    // A password does not give away where its words end.
    while (word.start > 0 && (IsMasked() || IsWordCharacter(text_[word.start - 1])))
        --word.start;
    while (word.end < text_.GetLength() && (IsMasked() || IsWordCharacter(text_[word.end])))
        ++word.end;
    SetSelection(word.start, word.end);
    wordSelected_ = true;
}

// Typing, deleting, cutting, pasting and clearing end here. The range must be in order and within
// the text. Replacing 2 to 4 of "abcdef" by "X" gives "abXef" with the caret at 3. The old
// selection goes before its positions can be applied to the new text, the lines are broken again
// before MoveCaret scrolls to the caret, and the event comes last, so that handlers find the edit
// up to date.
void YEdit::Replace(Range range, const YString& text) {
    text_.Delete(range.start, range.end - range.start).Insert(range.start, text);
    caret_ = range.start + text.GetLength();
    ClearSelection();
    LayoutLines();
    MoveCaret(caret_, false);
    Invalidate();
    FireChangeEvent();
}

void YEdit::InsertChar(char16_t unit) {
    // The selection still counts towards the length, so one more unit cannot pass the maximum.
    if (text_.GetLength() < maxLength_)
        Replace(GetSelection(), YString::FromChar(unit));
}

/// After a failure, the edit may be gone.
bool YEdit::TryClipboard(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const YException& failure) {
        // The hook may be unset, and then the failure is only returned. Nothing of the edit is
        // used after the call.
        if (const auto& showError = YDialogHooks::Get().showError)
            showError(*this, failure.GetText());
        return false;
    }
}

bool YEdit::Copy() {
    const Range selection = GetSelection();
    return CanCopy() &&
           TryClipboard([&] { YClipboard::SetText(text_.Mid(selection.start, selection.end - selection.start)); });
}

void YEdit::Cut() {
    // Removes the text only once it is on the clipboard. After a failed Copy, no member is
    // touched.
    if (!readOnly_ && Copy())
        Replace(GetSelection(), {});
}

void YEdit::Paste() {
    YString pasted;
    if (readOnly_ || !clipboardEnabled || !TryClipboard([&] { pasted = YClipboard::GetText(); }))
        return;
    if (!multiLine_)
        pasted.ReplaceControlsBySpaces();
    const Range selection = GetSelection();
    // Only what stays beside the selection uses up room: with a maximum of 4 and 1 to 3 of "abcd"
    // selected, 2 stay and 2 units of "123" fit, giving "a12d". Filtering comes before the cut, so
    // rejected characters take no room.
    const int kept = text_.GetLength() - (selection.end - selection.start);
    Replace(selection, pasted.KeepAccepted(filter_).Left(maxLength_ - kept));
}

void YEdit::ShowContextMenu() {
    // Held in a member because the menu outlasts this call and is asked for its result when it
    // closes.
    contextMenu_ = std::make_unique<YMenu>();
    const auto add = [this](const char* text, YStdIcon icon, EditCommand command, bool enabled) {
        contextMenu_->AddItem(TranslateString(text), icon, int(command)).enabled = enabled;
    };
    add("Copy", YStdIcon::ClipboardCopy, EditCommand::Copy, CanCopy());
    add("Paste", YStdIcon::ClipboardPaste, EditCommand::Paste, !readOnly_ && clipboardEnabled);
    add("Cut", YStdIcon::Delete, EditCommand::Cut, !readOnly_ && CanCopy());
    add("Clear", YStdIcon::Cancel, EditCommand::Clear, !readOnly_ && !text_.IsEmpty());
    contextMenu_->closeEvent.Add(this, &YEdit::OnContextMenuClosed);
    contextMenu_->ShowNonModal(this);
}

void YEdit::OnContextMenuClosed() {
    // A result that is none of the four commands changes nothing.
    switch (EditCommand(contextMenu_->GetResultValue())) {
    case EditCommand::Copy: Copy(); break;
    case EditCommand::Paste: Paste(); break;
    case EditCommand::Cut: Cut(); break;
    case EditCommand::Clear: Replace({0, text_.GetLength()}, {}); break;
    }
}
