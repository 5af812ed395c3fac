#include "editors/frame/YStyleEditing.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "editors/frame/YStyleConfiguration.h"
#include "editors/shell/YEditorModule.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/styles/YBaseStyle.h"

void EditStyleOf(YEditorWindow& window) {
    GuardEntry("YSpecialEventTarget::OnEditStyle", [&] {
        YStyle& style = window.GetStyle();
        YBaseStyle::showConfiguration = &YBaseStyleConfiguration::Show;
        style.Configure(window);
        YXMLItem settings("StyleConfiguration");
        style.StoreSettings(settings);
        // A file that cannot be written leaves the running editors in the new style all the same.
        settings.SaveToFile(YEditorModule::Get().GetStyleFileName());
        window.ResizeEditor(window.GetSize());
    });
}
