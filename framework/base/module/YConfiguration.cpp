#include "base/module/YConfiguration.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/module/YModule.h"
#include "base/text/YEnumNames.h"
#include "base/text/YFormatter.h"
#include "base/threads/YLock.h"

#include <algorithm>

namespace {

constexpr const char* kRootName = "Configuration";

/// The XML reader accepts a document that breaks off; only a whole one closes its root.
bool IsWhole(const YXMLItem& root, YByteSpan bytes) {
    const YString text = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.FindNoCase("</" + root.GetName()) >= 0 || (root.GetSubItems().IsEmpty() && text.Find("/>") >= 0);
}

YXMLItem LoadOrThrow(const YString& path) {
    YXMLItem root(kRootName);
    if (!YFile::Exists(path))
        return root;
    const YBytes bytes = YFile::Load(path);
    const bool holdsNothing = std::ranges::all_of(bytes, [](uint8_t byte) { return byte <= ' '; });
    if (!holdsNothing && !(root.LoadFromMemory(bytes) && IsWhole(root, bytes)))
        throw YException(FormatTranslated("Error reading from file \"{0}\".", path), YErrorCode::StreamIO);
    return root;
}

YXMLItem Load(YString (*getPath)()) {
    try {
        return LoadOrThrow(getPath());
    } catch (const YException&) {
        return YXMLItem(kRootName);
    }
}

void Save(const YString& path, const YConfigurationChange& change) {
    static YLock lock;
    const YMutexLocker locker(lock);
    YXMLItem root = LoadOrThrow(path);
    change(root);
    root.SetName(kRootName);
    YFile::CreatePath(ExtractDirectory(path));
    root.SaveToFile(path);
}

} // namespace

YString GetPluginConfigurationFileName() {
    return CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), "YPluginConfiguration.xml");
}

YString GetGlobalConfigurationFileName() {
    // Not GetModuleDataPath: reading must not create the folder.
    const YString folder = CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), EnsureModule().GetName());
    return CombinePath(folder, "GlobalConfiguration.xml");
}

YXMLItem LoadPluginConfiguration() {
    return Load(GetPluginConfigurationFileName);
}

YXMLItem LoadGlobalConfiguration() {
    return Load(GetGlobalConfigurationFileName);
}

void SaveConfigurationDocument(const YConfigurationChange& change) {
    Save(GetPluginConfigurationFileName(), change);
}

void SaveGlobalConfiguration(const YConfigurationChange& change) {
    Save(GetGlobalConfigurationFileName(), change);
}

std::optional<bool> YConfigurationSwitch::Find() const {
    const YXMLItem configuration = LoadPluginConfiguration();
    const YString* value = configuration.FindAttribute(key);
    return value ? std::optional(uint8_t(value->ToInteger()) != 0) : std::nullopt;
}

void YConfigurationSwitch::Set(bool enabled) const {
    SaveConfigurationDocument([&](YXMLItem& configuration) { configuration.SetAttributeInt(key, enabled); });
}

namespace YGlobalConfiguration {
namespace {

constexpr const char* kDefaultSettingsName = "DefaultSettings";
constexpr const char* kEditorModeKey = "EditorMode";
constexpr const char* kEditorModeNames[] = {"Sliders", "Knobs", "Buttons"};

YString GetSizeKey(YString editor) {
    return "DefaultSize" + editor.RemoveWhitespace();
}

} // namespace

std::optional<YXMLItem> GetDefaultSettings() {
    const YXMLItem configuration = LoadGlobalConfiguration();
    YXMLItem* settings = configuration.FindSubItem(kDefaultSettingsName);
    return settings ? std::optional(std::move(*settings)) : std::nullopt;
}

void SetDefaultSettings(const YXMLItem& settings) {
    SaveGlobalConfiguration([&](YXMLItem& configuration) {
        (configuration.GetOrCreateSubItem(kDefaultSettingsName) = settings).SetName(kDefaultSettingsName);
    });
}

Size GetDefaultSize(const YString& editor) {
    const YString text = LoadGlobalConfiguration().GetAttribute(GetSizeKey(editor));
    const size_t separator = text.View().find_first_of(u",;");
    if (separator == std::u16string_view::npos)
        return {};
    const auto toPixels = [](YString number) {
        return int(std::clamp<int64_t>(number.Trim().ToInteger(), 0, INT16_MAX));
    };
    return {toPixels(text), toPixels(text.Mid(int(separator) + 1))};
}

void SetDefaultSize(const YString& editor, Size size) {
    SaveGlobalConfiguration([&](YXMLItem& configuration) {
        configuration.SetAttribute(GetSizeKey(editor), Format("{0.6},{1.6}", size.width, size.height));
    });
}

void ResetDefaultSize(const YString& editor) {
    SaveGlobalConfiguration([&](YXMLItem& configuration) { configuration.RemoveAttribute(GetSizeKey(editor)); });
}

int GetEditorMode(int defaultMode) {
    const YXMLItem configuration = LoadGlobalConfiguration();
    const YString* name = configuration.FindAttribute(kEditorModeKey);
    return name ? FindKeyword(kEditorModeNames, *name).value_or(0) : defaultMode;
}

void SetEditorMode(int mode) {
    if (size_t(mode) >= std::size(kEditorModeNames))
        ThrowIndexOutOfRange();
    SaveGlobalConfiguration(
        [&](YXMLItem& configuration) { configuration.SetAttribute(kEditorModeKey, kEditorModeNames[mode]); });
}

} // namespace YGlobalConfiguration
