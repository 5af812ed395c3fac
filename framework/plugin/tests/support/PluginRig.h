#pragma once

#include "base/tests/support/PrivateDataFolder.h"
#include "base/xml/YXMLItem.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <string>
#include <vector>

namespace YTest {

using Samples = std::vector<float>;
/// The main input's channels, then those of a side chain.
using Audio = std::vector<Samples>;

/// Apostrophes stand for quotation marks.
YXMLItem ParseXML(std::string xml);

/// An effect inside a plug-in, with a host around it that records what it is told. The user's preferences lie in an
/// empty folder.
class PluginRig : private YAutomationSink {
public:
    struct Setup {
        double sampleRate = 48000;
        /// More than 2 activates surround.
        int channels = 2;
        YPluginFeatures features{};
    };

    explicit PluginRig(YPluginInterfaceFunction effect) : PluginRig(effect, Setup()) {}
    PluginRig(YPluginInterfaceFunction effect, const Setup& setup);

    template <class Effect>
    Effect& GetEffect() {
        return static_cast<Effect&>(plugin.GetEffect());
    }
    /// The host's index for an identifier. Throws when there is none.
    int IndexOf(const YString& id) const;
    /// Sets a record of the effect to a plain value, as a host would.
    void SetPlain(int recordIndex, double value);

    /// Runs all of the input, which needs the rig's number of channels, and moves a seen transport along.
    Audio Process(const Audio& input, int blockLength = 512);
    void SendMIDI(int status, int data1, int data2 = 0);

    YXMLItem Save();
    void Load(const YXMLItem& state);
    void Load(const std::string& xml) { Load(ParseXML(xml)); }

    PrivateDataFolder dataFolder;
    YAudioEffectPluginToAudioPluginAdapter plugin;
    std::vector<std::pair<int, double>> automation;
    /// What the host heard of edits, in order: '(' a gesture's begin, '.' a value and ')' its end, and of which index.
    std::string edits;
    std::vector<int> editIndices;
    int latencyReports = 0;

private:
    void SendAutomation(int index, double value) override {
        automation.emplace_back(index, value);
        NoteEdit('.', index);
    }
    void BeginEdit(int index) override { NoteEdit('(', index); }
    void EndEdit(int index) override { NoteEdit(')', index); }
    void NoteEdit(char kind, int index) {
        edits += kind;
        editIndices.push_back(index);
    }
    void GenerateMIDIEvent(int, std::span<const uint8_t, 4>) override {}
    void ReportLatency() override { ++latencyReports; }

    int channels_;
};

} // namespace YTest
