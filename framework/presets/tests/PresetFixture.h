/*
 * Gives each test a manager with the prefix "Test" and an owner that can be watched: "level" is
 * what it saves and what it last loaded, and "loaded" is the whole element it was given. The
 * document lies in a data folder private to the test, and nothing is at "path" until a test puts
 * it there.
 */
#pragma once

#include "base/YException.h"
#include "base/tests/support/PrivateDataFolder.h"
#include "presets/YPresetFiles.h"
#include "presets/YPresetManager.h"

#include <gtest/gtest.h>

/// A manager whose owner's settings are one attribute, "level".
class PresetFixture : public testing::Test {
protected:
    static YXMLItem Parse(const YString& xml) {
        YXMLItem item;
        item.LoadFromString(xml);
        return item;
    }
    static void WriteFile(const YString& path, std::string_view text) {
        YFile::CreatePath(ExtractDirectory(path));
        YFile::Save(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    /// "A B:2": the names in order, with their exchange indices.
    static YString Summary(const YXMLItem& folder) {
        YString summary;
        for (const YXMLItem* preset : YPresetTree::CollectPresets(folder)) {
            summary += " " + preset->GetAttribute("name");
            if (const YString* index = preset->FindAttribute("ExchangeIndex"))
                summary += ":" + *index;
        }
        return summary.Trim();
    }
    static YPresetManager::NamePrompt Answer(const YString& name) {
        return [name](const YString&) { return name; };
    }

    // Declared first, so that it is in place before the path below is asked for and outlasts the
    // manager.
    YTest::PrivateDataFolder folder;
    int level = 0;
    YXMLItem loaded;
    YPresetManager manager{"Test",
                           {[this](YXMLItem& preset) {
                                // The element is changed before a negative level throws, so a test
                                // can see whether a half-done save shows.
                                preset.SetAttributeInt("level", level);
                                return level >= 0 ? true : throw YException("The owner failed.");
                            },
                            [this](const YXMLItem& preset) {
                                loaded = preset;
                                level = preset.GetAttributeInt("level");
                                return true;
                            }}};
    const YString path = manager.GetPresetsFilePath();
};
