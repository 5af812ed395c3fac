#pragma once

#include "base/xml/YXMLItem.h"

#include <functional>
#include <optional>

// The user's preferences lie in two XML files: the plug-in configuration is shared by all our plug-ins, and each has a
// global configuration of its own. Nothing is cached, so a change made by another plug-in is seen at once.

YString GetPluginConfigurationFileName();
YString GetGlobalConfigurationFileName();

/// A file that is missing or cannot be read whole gives an empty item.
YXMLItem LoadPluginConfiguration();
YXMLItem LoadGlobalConfiguration();

/// These load the file, let `change` edit it, and save it. They throw, leaving the file as it is, when it cannot be
/// written, or exists but cannot be read whole: saving then would wipe every other key.
using YConfigurationChange = std::function<void(YXMLItem& configuration)>;
void SaveConfigurationDocument(const YConfigurationChange& change);
void SaveGlobalConfiguration(const YConfigurationChange& change);

/// A switch in the plug-in configuration.
struct YConfigurationSwitch {
    const char* key;
    bool defaultValue;

    /// Nothing when the key is absent.
    std::optional<bool> Find() const;
    bool Get() const { return Find().value_or(defaultValue); }
    void Set(bool enabled) const;
};

inline constexpr YConfigurationSwitch kSurroundSwitch{"Surround", false};
inline constexpr YConfigurationSwitch kConfirmationSwitch{"ConfirmationEnabled", true};
inline constexpr YConfigurationSwitch kTabletModeSwitch{"TabletMode", false};
inline constexpr YConfigurationSwitch kOnlinePresetExchangeSwitch{"OnlinePresetExchange", false};

inline bool IsSurroundEnabled() {
    return kSurroundSwitch.Get();
}
inline void SetSurroundEnabled(bool enabled) {
    kSurroundSwitch.Set(enabled);
}
inline bool IsConfirmationEnabled() {
    return kConfirmationSwitch.Get();
}
inline void SetConfirmationEnabled(bool enabled) {
    kConfirmationSwitch.Set(enabled);
}

/// The entries of the global configuration.
namespace YGlobalConfiguration {

/// The settings that a new instance starts with.
std::optional<YXMLItem> GetDefaultSettings();
void SetDefaultSettings(const YXMLItem& settings);

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};
/// The size in which an editor opens; 0 by 0 when none is stored. It may exceed this screen.
Size GetDefaultSize(const YString& editor);
void SetDefaultSize(const YString& editor, Size size);
void ResetDefaultSize(const YString& editor);

/// The editor's variant: 0 for sliders, 1 for knobs, 2 for buttons.
int GetEditorMode(int defaultMode);
void SetEditorMode(int mode);

} // namespace YGlobalConfiguration
