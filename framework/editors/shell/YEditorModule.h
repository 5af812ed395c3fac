#pragma once

#include "gui/windowing/YWindowsModule.h"
#include "hosts/YPluginEditor.h"

class YStyle;

/// The module of a plug-in's library. It sets the GUI up when the first editor needs it, so that an instance without
/// one costs nothing more, and takes it down with the last instance.
class YEditorModule final : public YWindowsModule {
public:
    /// For `YEditorSupport::Set`.
    static const YEditorSupport kSupport;

    /// Throws when the library's module is of another kind.
    static YEditorModule& Get();
    ~YEditorModule() override;

    /// Makes the window manager, the default style and the dialogs ready, unless they are.
    void InitializeYWindows(const YDefaultStyle& defaultStyle);

    /// Where the user's choice of a style is kept.
    YString GetStyleFileName() const;
    /// That choice, or the product's when the file cannot be read.
    YXMLItem LoadStyleSettings(const YDefaultStyle& defaultStyle) const;

private:
    bool ownsDefaultStyle_ = false;
};
