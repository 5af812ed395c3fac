#pragma once

#include "plugin/YPluginFeatures.h"
#include "plugin/effect/YPluginCallData.h"

/// Which of the shell's features a product has.
struct YShellFeatures {
    // These decide the stored keys: a product ignores those of a feature that it lacks, and does not write them.
    bool upsampling = true;
    bool automaticGain = true;
    /// The settings slots A to H, with their A/B switch and the copy and paste buttons.
    bool slots = true;

    // Only the editor reads the rest.
    bool morphButton = true;
    bool randomButton = false;
    bool differenceButton = false;
    bool bypassButton = true;
    bool channelModes = true;
    bool presetsBar = true;
    bool presetExchange = true;
    bool automationProtection = true;
    /// The settings window's switch that activates surround, with the surround settings.
    bool surroundSwitch = true;
    /// The main menu's entries for the settings window, for storing the default settings and for the editor modes.
    bool settingsEntry = true;
    bool defaultSettingsEntry = true;
    bool editorModeEntries = true;
};

/// The look of an editor until the user has chosen one. Colours are RRGGBBAA.
struct YDefaultStyle {
    const char* name;
    std::array<const char*, 4> mainColors;
};

inline constexpr YDefaultStyle kLightAmberStyle{"Default (light)", {"F9A002B6", "F9A002FF", "E7DE81DC", "2CE312FF"}};
inline constexpr YDefaultStyle kSilverBlueStyle{"Silver (standard sliders)",
                                                {"5072877C", "407392FF", "81B7E7DC", "12A3F1FF"}};

/// A product that only processes or analyses, without multiparameters, active presets or the common meters.
inline constexpr YPluginFeatures kReducedFeatures{.multiParameters = false, .activePresets = false, .meters = false};
/// A product with nothing to control by MIDI either.
inline constexpr YPluginFeatures kMinimalFeatures{
    .multiParameters = false, .controllers = false, .presetTriggers = false, .activePresets = false, .meters = false};

class YContainer;
class YEditorWindow;

/// Fills the client area of a plug-in's editor window; the window has made it empty. Runs on the GUI thread.
using YEditorContentsFunction = void (*)(YEditorWindow& window, YContainer& client);

/// All that tells one plug-in from another.
struct YProductDescriptor {
    struct Size {
        int width, height;
    };

    const char* name;
    /// Four characters. Hosts find a plug-in again by them, so they never change.
    const char* tag;
    /// The VST 3 sub-category.
    const char* category;
    YPluginInterfaceFunction effect;
    Size editorSize;
    YDefaultStyle style = kLightAmberStyle;
    YPluginFeatures features = {};
    YShellFeatures shell = {};
    /// The plug-in's own editor, from its editor/ folder; null shows the parameter panel alone.
    YEditorContentsFunction editor = nullptr;
};

inline constexpr char kProductVersion[] = "7.10";
inline constexpr char kMakerName[] = "Tavolin";

/// Four characters as a number, the first most significant.
constexpr uint32_t TagToNumber(const char* tag) {
    return uint32_t(tag[0]) << 24 | uint32_t(tag[1]) << 16 | uint32_t(tag[2]) << 8 | uint32_t(tag[3]);
}

/// Each plug-in defines its own, in its folder's NAMEProduct.cpp.
extern const YProductDescriptor kProduct;

#ifdef _WIN32
#define Y_EXPORT extern "C" __declspec(dllexport)
#else
#define Y_EXPORT extern "C" __attribute__((visibility("default")))
#endif
