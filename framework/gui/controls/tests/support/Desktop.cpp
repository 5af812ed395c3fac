#include "gui/controls/tests/support/Desktop.h"

#include "base/xml/YXMLItem.h"

namespace YTest {

Desktop::Desktop(std::shared_ptr<YStyle> style, YSize size)
    : Screen(size), previousStyle_(YStyle::GetDefault()), previousHooks_(YDialogHooks::Get()) {
    YStyle::SetDefault(std::move(style));
}

Desktop::~Desktop() {
    YStyle::SetDefault(previousStyle_);
    YDialogHooks::Get() = previousHooks_;
}

void Desktop::Open(YControl& window) {
    window.PrepareToShow();
    window.ActivateWindow();
    window.UpdateWindowNow();
}

void Desktop::Load(YControl& control, const YString& xml) {
    YXMLItem description;
    description.LoadFromString(xml);
    control.LoadFromXML(description);
}

bool Desktop::ShowsCursor(YStdCursor cursor) const {
    return System().GetCursor() == YStyle::GetDefault()->GetCursor(cursor).GetPicture().get();
}

} // namespace YTest
