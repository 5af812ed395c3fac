/*
 * Reads, changes and saves an owner's presets, and hands the owner one preset or a mixture of
 * several. Loading goes from ReadForSelection through a choice of index in Select to Apply, which
 * posts presetLoaded once the owner has accepted. Saving works on a freshly loaded document and
 * writes it whole. The two sides treat an unreadable document differently: for loading it counts
 * as empty, while saving lets the exception through, so that SaveDocument is not reached.
 */
#include "presets/YPresetManager.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "base/files/YFile.h"
#include "base/module/YModule.h"
#include "base/text/YNumberText.h"
#include "base/text/YTranslation.h"
#include "presets/YPresetFiles.h"

#include <algorithm>
#include <cmath>

using namespace YPresetTree;

namespace {

/// One of `count` things, by all 16 upper bits of the shared generator.
int Draw(int count) {
    // The count must be above 0, since it is the divisor; callers check for an empty list first.
    YRandom& random = YRandom::GetGlobal();
    random.Next();
    return int(random.GetState() >> 16) % count;
}

std::optional<YString> AskPresetName(const YPresetManager::NamePrompt& ask, int presetsShown) {
    std::optional<YString> name = ask(TranslateString(u"Preset "_y) + FormatInteger(presetsShown + 1));
    // An empty answer repeats the question without a proposal, and only a name or a cancellation
    // ends the loop.
    while (name && name->IsEmpty())
        name = ask({});
    return name;
}

} // namespace

YPresetManager::YPresetManager(YString namePrefix, YPresetOwner owner)
    : namePrefix_(std::move(namePrefix)), owner_(std::move(owner)) {}

YPresetManager::~YPresetManager() {
    // A window that refers to the manager closes first.
    attachment_.reset();
}

YString YPresetManager::GetPresetsFilePath() const {
    const YString path = YPresetFiles::GetPath(GetPresetsFileName());
    const YString olderPath = CombinePath(ExtractDirectory(ExtractDirectory(path)), GetPresetsFileName());
    if (YFile::Exists(olderPath))
        GuardEntry("YPresetManager::GetPresetsFilePath", [&] {
            // The merge reads the user's document first and throws when there is none yet. That
            // skips the deletion, so the older file waits for a later call. The stamp 0 marks what
            // is taken in as already offered.
            YPresetFiles::MergePresetsFile(path, olderPath, 0);
            YFile::Delete(olderPath);
        });
    return path;
}

YXMLItem YPresetManager::LoadDocument() const {
    const YString path = GetPresetsFilePath();
    if (YFile::Exists(path))
        return YPresetFiles::Read(path);
    YXMLItem document = offersFactoryPresets ? LoadFactoryPresets() : YXMLItem();
    // Only the root-level presets are offered, and the first save keeps them in the user's own document.
    for (YXMLItem* folder : document.GetSubItems(kFolder))
        document.RemoveSubItem(*folder);
    document.SetName(namePrefix_ + u"presets"_y);
    return document;
}

void YPresetManager::SaveDocument(YXMLItem& document) const {
    // Not through GetPresetsFilePath: what that merged in now, this document would overwrite.
    YPresetFiles::Write(document, YPresetFiles::GetPath(GetPresetsFileName()));
}

YXMLItem YPresetManager::ReadForSelection() const {
    try {
        return LoadDocument();
    } catch (const YException&) {
        return YXMLItem();
    }
}

void YPresetManager::SetCurrentPreset(const YXMLItem& document, const YXMLItem& preset) {
    const std::vector<YXMLItem*> presets = CollectPresets(document);
    // Compares addresses, so the preset must be an element of this very document and not a copy.
    const auto found = std::ranges::find(presets, &preset);
    currentIndex_ = found == presets.end() ? -1 : int(found - presets.begin());
}

int YPresetManager::GetPresetCount() const {
    return int(CollectPresets(ReadForSelection()).size());
}

bool YPresetManager::Apply(const YXMLItem& data) {
    if (!owner_.loadFromPreset(data))
        return false;
    presetLoaded.Post();
    return true;
}

bool YPresetManager::LoadCompressedPreset(const YXMLItem& preset) {
    return Apply(CopyPresetData(preset));
}

bool YPresetManager::Select(const std::function<int(int)>& choose) {
    const YXMLItem document = ReadForSelection();
    const std::vector<YXMLItem*> presets = CollectPresets(document);
    const int index = presets.empty() ? -1 : choose(int(presets.size()));
    if (index < 0 || index >= std::ssize(presets))
        return false;
    // The index moves even past a preset that the owner refuses, or stepping would be stuck before it.
    LoadCompressedPreset(*presets[index]);
    // Not reached when damaged data throws above, so the current preset then stays.
    currentIndex_ = index;
    return true;
}

bool YPresetManager::LoadPresetAt(int index) {
    return Select([&](int) { return index; });
}

bool YPresetManager::LoadRelativePreset(int step) {
    return Select([&](int count) {
        // The wider type keeps INT_MAX + 1 from overflowing. With 4 presets, a step of -1 from 0
        // gives -1 + 400 = 399, and 399 % 4 = 3 is the last one. What is still negative, such as
        // -450 + 400, becomes 0.
        int64_t index = int64_t(currentIndex_) + step;
        if (index < 0)
            index = std::max<int64_t>(index + 100 * int64_t(count), 0);
        return int(index % count);
    });
}

bool YPresetManager::LoadRandomPreset() {
    return Select(Draw);
}

int YPresetManager::RandomizeWithPresets() {
    const YXMLItem document = ReadForSelection();
    const YXMLItem* few = document.FindSubItemWithAttribute(kFolder, kFolderName, "Randomizer");
    // With a "Randomizer" folder a coin decides whether "Randomizer Multi" is looked for at all;
    // without one it always is. A folder with too few presets does not fall back to the whole
    // document.
    const YXMLItem* many = few && !YRandom::GetGlobal().NextBool()
                               ? nullptr
                               : document.FindSubItemWithAttribute(kFolder, kFolderName, "Randomizer Multi");
    std::vector<YXMLItem*> material = CollectPresets(many ? *many : few ? *few : document);
    const int count = int(material.size());
    if (count <= 1)
        return 0;

    const auto takeOne = [&] {
        const auto drawn = material.begin() + Draw(int(material.size()));
        YXMLItem data = CopyPresetData(**drawn);
        // Taken out of the list, so that no preset enters a mixture twice.
        material.erase(drawn);
        return data;
    };
    YXMLItem mixture = takeOne();
    // Both results stay below the count, so the list cannot run out. Of 30 presets, "few" adds 3
    // to the first, as 30 to the power 0.3333 is about 3.1; 8 gives just under 2 and so adds 1.
    // "Many" adds 3 out of 6.
    const int others = many ? std::clamp(count / 2, 1, 8) : std::clamp(int(std::pow(count, 0.3333)), 1, 5);
    for (int i = 0; i < others; ++i) {
        YXMLItem other = takeOne();
        mixture.RandomMix(other, true);
    }
    // A mixture is no active preset, so a plug-in shows its parameters for it.
    mixture.GetOrCreateSubItem("ActivePreset").SetAttribute("Edit", "1");
    if (!Apply(mixture))
        return 0;
    return many ? int(std::min<int64_t>(int64_t(count) * count, INT_MAX)) : count;
}

YXMLItem* YPresetManager::AddPresetToFolder(YXMLItem& folder, const NamePrompt& askName, int presetsShown) const {
    auto preset = std::make_unique<YXMLItem>(kPreset);
    if (askName) {
        const auto name = AskPresetName(askName, presetsShown);
        if (!name)
            return nullptr;
        preset->SetAttribute(kPresetName, *name);
    }
    // The element joins the folder only when the owner has filled it, so a refusal leaves the
    // folder alone.
    return owner_.saveToPreset(*preset) ? &folder.AddSubItem(std::move(preset)) : nullptr;
}

bool YPresetManager::AddPreset(const NamePrompt& askName) const {
    // The document is read after the prompt, during which another instance may have saved.
    YXMLItem holder;
    const YXMLItem* preset = AddPresetToFolder(holder, askName);
    if (!preset)
        return false;
    YXMLItem document = LoadDocument();
    document.AddSubItem(holder.RemoveSubItem(*preset));
    SaveDocument(document);
    return true;
}

bool YPresetManager::ReplacePreset(YXMLItem& preset) const {
    // Built apart, since the owner may throw halfway. It lacks the "compressed" mark, so it is
    // plain until the document is saved.
    YXMLItem replacement(preset.GetName());
    for (const char* key : {kPresetName, kExchangeIndex})
        if (const YString* value = preset.FindAttribute(key))
            replacement.SetAttribute(key, *value);
    if (!owner_.saveToPreset(replacement))
        return false;
    preset = std::move(replacement);
    return true;
}

bool YPresetManager::StoreCurrentPreset() const {
    YXMLItem document = LoadDocument();
    const std::vector<YXMLItem*> presets = CollectPresets(document);
    // One copy of the atomic index serves both the check and the access, as another thread could
    // change it in between.
    const int index = currentIndex_;
    if (index < 0 || index >= std::ssize(presets) || !ReplacePreset(*presets[index]))
        return false;
    SaveDocument(document);
    return true;
}

YXMLItem LoadFactoryPresets() {
    YXMLItem document;
    GuardEntry("LoadFactoryPresets", [&] {
        if (const YResourceEntry* entry = EnsureModule().GetGlobalResources().FindResource("ypresets"))
            document.LoadFromMemory(entry->GetBytes());
    });
    return document;
}

std::vector<YXMLItem> LoadPluginPresets(const YPresetManager& manager) {
    auto document = GuardEntry("LoadPluginPresets",
                               [&] { return std::optional(YPresetFiles::Read(manager.GetPresetsFilePath())); });
    // Empty when reading threw, which includes the case of no file.
    if (!document)
        document = LoadFactoryPresets();

    std::vector<YXMLItem> presets;
    if (document)
        for (YXMLItem* preset : document->GetSubItems(kPreset))
            presets.push_back(*preset);
    return presets;
}
