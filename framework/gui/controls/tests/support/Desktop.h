#pragma once

#include "base/tests/support/PrivateDataFolder.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YDialogHooks.h"
#include "gui/controls/tests/support/PlainStyle.h"
#include "gui/windowing/tests/support/Screen.h"

namespace YTest {

/// A `Screen` for controls: it sets a default style, keeps window states in a folder of its own, and aims at controls.
/// Make it before any control. Afterwards the default style and the dialog hooks are as they were.
class Desktop : private PrivateDataFolder, public Screen {
public:
    explicit Desktop(std::shared_ptr<YStyle> style = std::make_shared<PlainStyle>(), YSize size = {1920, 1080});
    ~Desktop();

    /// The screen point of a control's centre, or of a point in it.
    static YPoint At(const YControl& control) { return At(control, control.GetRect().Center()); }
    static YPoint At(const YControl& control, YPoint point) { return control.GetScreenPosition() + point; }

    /// Shows a window that is not a popup, gives it the focus and paints it.
    void Open(YControl& window);
    /// Reads a description such as "<window><vertical>…</vertical></window>" into the control.
    static void Load(YControl& control, const YString& xml);

    using Screen::Click;
    void Click(const YControl& control, Button button = Button::Left, uint8_t modifiers = 0) {
        Click(At(control), button, modifiers);
    }
    using Screen::Drag;
    void Drag(const YControl& control, YPoint by, Button button = Button::Left, uint8_t modifiers = 0) {
        Drag(At(control), At(control) + by, button, modifiers);
    }
    using Screen::Screenshot;
    YBitmap Screenshot(const YControl& control) {
        return Screenshot(control.GetRect().Moved(control.GetScreenPosition()));
    }
    bool ShowsCursor(YStdCursor cursor) const;

private:
    std::shared_ptr<YStyle> previousStyle_;
    YDialogHooks previousHooks_;
};

} // namespace YTest
