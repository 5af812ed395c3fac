#pragma once

#include "base/events/YEvent.h"
#include "presets/YPresetSource.h"
#include "presets/YPresetTree.h"

#include <atomic>

/// What has presets: a plug-in, a generator, a modulator, a colour.
struct YPresetOwner {
    /// Puts the present settings into a preset element, leaving its name alone. False declines.
    std::function<bool(YXMLItem& preset)> saveToPreset;
    /// False when the owner did not take the settings.
    std::function<bool(const YXMLItem& preset)> loadFromPreset;

    /// For an owner that never declines.
    static YPresetOwner Of(std::function<void(YXMLItem&)> save, std::function<void(const YXMLItem&)> load) {
        return {[save](YXMLItem& preset) { return save(preset), true; },
                [load](const YXMLItem& preset) { return load(preset), true; }};
    }
};

/// Keeps an owner's presets in the document PREFIXpresets.xml of the user's data folder. Other instances share that
/// file, so each operation reads it anew and nothing is cached.
///
/// The loading operations answer false, or 0, when the document cannot be read or lacks the preset, and throw for a
/// damaged preset. The saving ones throw rather than write over a document that they could not read.
class YPresetManager final : public YPresetSource {
public:
    /// Asks the user for a name, given a proposal. Nothing means that the user cancelled.
    using NamePrompt = std::function<std::optional<YString>(const YString& proposal)>;

    /// What a user interface keeps with the manager, such as the preset window that it opened last. It goes before the
    /// manager does.
    class Attachment {
    public:
        virtual ~Attachment() = default;
    };

    YPresetManager(YString namePrefix, YPresetOwner owner);
    ~YPresetManager();
    YPresetManager(const YPresetManager&) = delete;
    YPresetManager& operator=(const YPresetManager&) = delete;

    const YString& GetNamePrefix() const { return namePrefix_; }
    YString GetPresetsFileName() const { return namePrefix_ + u"presets.xml"_y; }
    /// First takes in a document that an older version has left one folder up.
    YString GetPresetsFilePath() const;
    /// Without a file yet, the factory presets where the manager offers them, and otherwise an empty document. Throws
    /// when there is a file that cannot be read.
    YXMLItem LoadDocument() const;
    void SaveDocument(YXMLItem& document) const;

    /// The index counts in the order of `CollectPresets`. It may come from a stored state, and be any number.
    int GetCurrentPresetIndex() const override { return currentIndex_; }
    void SetCurrentPresetIndex(int index) override { currentIndex_ = index; }
    /// To -1 when the preset is not in the document.
    void SetCurrentPreset(const YXMLItem& document, const YXMLItem& preset);
    int GetPresetCount() const;

    /// Gives the owner a preset of either form.
    bool LoadCompressedPreset(const YXMLItem& preset);
    bool LoadPresetAt(int index);
    /// Wraps around at both ends.
    bool LoadRelativePreset(int step) override;
    bool LoadRandomPreset();
    /// Mixes a few presets of the folder "Randomizer", many of "Randomizer Multi", or without those a few of all.
    int RandomizeWithPresets() override;

    /// Appends the owner's settings to a folder of a loaded document; null when the user or the owner declined.
    /// Presets that are shown by a picture have no name, and take no prompt.
    YXMLItem* AddPresetToFolder(YXMLItem& folder, const NamePrompt& askName, int presetsShown = 0) const;
    /// The same at the end of the document's root, and saved.
    bool AddPreset(const NamePrompt& askName) const;
    /// Puts the owner's settings in place of a preset's data. If the owner fails, the preset is as it was.
    bool ReplacePreset(YXMLItem& preset) const;
    /// The same for the current preset, and saved.
    bool StoreCurrentPreset() const;

    /// Posted when the owner has taken a preset.
    YEvent<> presetLoaded;

    /// The plug-in's own manager: until the user has a document of their own, it offers the module's factory presets,
    /// and its document takes part in the online exchange.
    bool offersFactoryPresets = false;
    bool takesPartInExchange = false;

    Attachment* GetAttachment() const { return attachment_.get(); }
    /// Destroys the one before, after the new one has been made.
    void SetAttachment(std::unique_ptr<Attachment> attachment) { attachment_ = std::move(attachment); }

private:
    /// Empty when it cannot be read.
    YXMLItem ReadForSelection() const;
    /// `choose` makes an index of the number of presets, which is not 0.
    bool Select(const std::function<int(int count)>& choose);
    bool Apply(const YXMLItem& data);

    YString namePrefix_;
    YPresetOwner owner_;
    std::atomic<int> currentIndex_ = 0;
    std::unique_ptr<Attachment> attachment_;
};

/// The module's factory presets; empty when it has none.
YXMLItem LoadFactoryPresets();

/// The presets that a plug-in offers outside of folders: the user's, or the factory's until the user has a document.
std::vector<YXMLItem> LoadPluginPresets(const YPresetManager& manager);
