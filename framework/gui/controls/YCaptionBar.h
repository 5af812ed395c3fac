#pragma once

#include "gui/controls/YPanel.h"

#include <functional>
#include <map>

/// The buttons in a control's caption: close, maximise, minimise, collapse, help and the control's own, from the right.
/// A style puts it there, and paints the caption's background and text itself; the text belongs in `GetClientRect`.
class YCaptionBar final : public YPanel {
public:
    /// Gives the control a bar at `rect`, or brings the one that it has up to date.
    static YCaptionBar& Prepare(YControl& control, const YRect& rect);
    /// Null when the control has none.
    static YCaptionBar* Find(const YControl& control);
    static void Remove(YControl& control);

    explicit YCaptionBar(YControl* parent);

    /// The control that stands for one of the parent's own buttons, while that is shown.
    YControl* GetSpecialCaptionButton(const YCaptionButton& record) const;

private:
    class Button;

    void Refresh();
    void PlaceStandardButtons();
    Button& PlaceStandardButton(const YString& id, YStdIcon icon, const std::function<void()>& onClick);
    void PlaceOwnButton(YCaptionButton& record, int index);
    Button& PlaceButton(const YString& id, YContent content);
    void OnOwnButtonClick(YCaptionButton* record);
    bool CanMaximize() const;
    void OnDoubleClick();

    std::map<YString, Button*> buttons_;
};
