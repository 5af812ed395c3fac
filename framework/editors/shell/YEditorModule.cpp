/*
 * Brings the GUI up for a plug-in's library and decides which style it draws with. `kSupport`
 * holds two factories, one for the module object and one for an editor around a plug-in. An editor
 * calls `InitializeYWindows` before it makes its window; that call starts the window manager,
 * registers dialogs and graph creators, and sets a style from `LoadStyleSettings` if there is
 * none. `ownsDefaultStyle_` carries that fact to the destructor.
 */
#include "editors/shell/YEditorModule.h"

#include "base/YException.h"
#include "base/files/YPath.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "editors/frame/YStyleConfiguration.h"
#include "editors/graphs/YGraphCreators.h"
#include "editors/shell/YEmbeddedEditor.h"
#include "gui/controls/YControl.h"
#include "gui/dialogs/YDialogs.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/windowing/YWindows.h"
#include "platform/YShell.h"

constinit const YEditorSupport YEditorModule::kSupport{
    .createModule = []() -> std::unique_ptr<YModule> { return std::make_unique<YEditorModule>(); },
    .createEditor = [](std::shared_ptr<YTavolinAudioEffectPlugin> plugin) -> std::shared_ptr<YPluginEditor> {
        return std::make_shared<YEmbeddedEditor>(std::move(plugin));
    }};

YEditorModule& YEditorModule::Get() {
    return dynamic_cast<YEditorModule&>(EnsureModule());
}

YEditorModule::~YEditorModule() {
    // A default style that was there before this module is left in place.
    if (ownsDefaultStyle_)
        YStyle::SetDefault(nullptr);
}

void YEditorModule::InitializeYWindows(const YDefaultStyle& defaultStyle) {
    try {
        YWindows::CreateInstance();
        YControl::SetDefaultKeepFocus(true);
        RegisterDialogs();
        YBaseStyle::showConfiguration = &YBaseStyleConfiguration::Show;
        RegisterGraphCreators();
        // A later editor finds the style set, so neither the file is read again nor the ownership
        // changed.
        if (!YStyle::GetDefault()) {
            YStyle::SetDefault(YTexturedStyle::Create(LoadStyleSettings(defaultStyle)));
            ownsDefaultStyle_ = true;
        }
    } catch (...) {
        YShell::ShowWarning(
            TranslateString(
                "Could not load required resources. The software hasn't been installed correctly. Please reinstall the "
                "software and contact our support if it won't help.")
                .ToUTF8());
        // The caller must not go on to build a window, so the exception continues after the
        // warning.
        throw;
    }
}

YString YEditorModule::GetStyleFileName() const {
    return CombinePath(GetModuleDataPath(), "Style.cfg");
}

YXMLItem YEditorModule::LoadStyleSettings(const YDefaultStyle& defaultStyle) const {
    if (YXMLItem stored; GuardEntry("InitializeYWindows", [&] { return stored.LoadFromFile(GetStyleFileName()); }))
        return stored;
    // A new item, so that nothing of a half-read file mixes with the product's style.
    YXMLItem settings;
    settings.SetAttribute("Style", defaultStyle.name);
    for (int index = 0; index < YStyleSettings::kMainColorCount; ++index)
        settings.SetAttribute(YStyleSettings::GetMainColorAttribute(index), defaultStyle.mainColors[size_t(index)]);
    return settings;
}
