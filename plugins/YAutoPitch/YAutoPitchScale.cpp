/*
 * Keeps the twelve notes the tuner may aim at in agreement between the editor, the host and the
 * stored state. An edit changes the notes first and then reports the difference, while values that
 * arrive through SetValue, as they do on loading, count as known to the host and are not reported
 * again.
 */
#include "plugins/YAutoPitch/YAutoPitchScale.h"

#include "base/threads/YLock.h"
#include "base/xml/YStoreContext.h"
#include "plugin/YParameterGesture.h"

#include <optional>
#include <utility>

namespace {

/// From the root, in the order of the type names.
constexpr const char* kScaleSteps[] = {"111111111111", "101011010101", "101101011010", "101010010100"};

} // namespace

void YAutoPitchScale::ApplyType(int root) {
    root_ = root;
    // Major on D, root 2: step 4 is on and sets note 6, and step 11 wraps round to note 1.
    for (int step = 0; step < kNoteCount; ++step)
        notes[(root + step) % kNoteCount] = kScaleSteps[type][step] == '1';
}

void YAutoPitchScale::ReportScaleChange(YSynchronizer& lock) {
    YMutexLocker locker(lock);
    // The swap marks the notes as reported before the lock is let go, so a second call finds
    // nothing left to send.
    const Notes now = notes, before = std::exchange(reported_, notes);
    locker.Release();
    for (int i = 0; i < kNoteCount; ++i) {
        if (now[i] == before[i])
            continue;
        // The old value first, so that a recording host draws a step; both in one edit, which the host sees once.
        std::optional<YParameterGesture> gesture;
        if (GetOwner())
            gesture.emplace(*GetOwner(), GetFirstIndex() + i);
        SendAutomationValue(i, before[i]);
        SendAutomationValue(i, now[i]);
    }
}

void YAutoPitchScale::Store(YStoreContext& context) {
    YString text;
    for (const bool on : notes)
        text += on ? u'1' : u'0';
    // Nothing of the earlier type and root carries over into a loaded state.
    if (context.IsLoading())
        type = root_ = 0;
    context.Store("Scale", text);
    context.StoreClamped("ScaleType", type, 0, int(kTypeNames.size()) - 1);
    context.StoreClamped("ScaleNote", root_, 0, kNoteCount - 1);
    // A text of another length leaves the notes as they are.
    if (context.IsLoading() && text.GetLength() == kNoteCount)
        for (int i = 0; i < kNoteCount; ++i)
            SetValue(i, text[i] == u'1', false);
}

void YAutoPitchScale::SetValue(int index, double value, bool noNotify) {
    reported_[index] = notes[index] = value > 0.5;
    if (!noNotify)
        NeedUpdateEditor();
}

double YAutoPitchScale::ParseValueText(int, const YString& text) const {
    return text.EqualsNoCase(u"On"_y) || text.ToInteger() > 0;
}
