#pragma once

#include "plugin/effect/YTransport.h"
#include "plugin/parameters/YParameterInfo.h"

class YStoreContext;

/// Ties an oscillator to the host's tempo and position. Its settings are four records of its owner, whose table holds
/// the rows given here.
class YAudioPluginHostSync {
    static constexpr const char* kAllLengths[] = {"128",    "64",     "32",      "16",     "8",     "4",
                                                  "2",      "1",      "1 / 2",   "1 / 4",  "1 / 8", "1 / 16",
                                                  "1 / 32", "1 / 64", "1 / 128", "1 / 256"};
    static constexpr const char* kTypes[] = {"Straight", "Triplets", "Dotted", "Tuplets"};
    static constexpr const char* kLengthHelp = "<name>Length</name> defines note length, therefore speed.";

public:
    static constexpr YParameterSpec kGroup{
        .id = "sync",
        .name = "Synchronization",
        .range = YParameters::SwitchedGroup(false),
        .columns = {3, 3, 3},
        .help = "<name>Synchronization panel</name> contains parameters for to-host synchronization."};
    static constexpr YParameterSpec kLength{.id = "synclength__",
                                            .name = "Length",
                                            .range = YParameters::Enumeration({kAllLengths, 15}, 9),
                                            .help = kLengthHelp};
    /// The same rates, named as for half a period.
    static constexpr YParameterSpec kShiftedLength{.id = "synclength__",
                                                   .name = "Length",
                                                   .range = YParameters::Enumeration({kAllLengths + 1, 15}, 9),
                                                   .help = kLengthHelp};
    static constexpr YParameterSpec kType{
        .id = "synctype",
        .name = "Type",
        .range = YParameters::Enumeration(kTypes, 0),
        .help = "<name>Type</name> defines note type, such as straight notes or triplets."};
    static constexpr YParameterSpec kPhase{
        .id = "syncphase",
        .name = "Phase",
        .range = YParameters::Continuous(0, 1, 0.25),
        .readout = DegreesTextCallback,
        .help = "<name>Phase</name> defines phase offset of the to-host synchronization."};

    /// Without a phase record the offset is 0.
    YAudioPluginHostSync(YParameterInfo& group, YParameterInfo& length, YParameterInfo& type, YParameterInfo* phase)
        : group_(group), length_(length), type_(type), phase_(phase) {}

    bool IsEnabled() const { return group_.IsOn(); }
    /// Periods per whole note.
    double GetRateFactor() const;
    double GetPhaseOffset() const { return phase_ ? phase_->Value() : 0; }

    /// When enabled, replaces the step (cycles per sample) if the host gives a tempo, and the phase (cycles) if it
    /// gives a position too.
    void Synchronize(const YTransport& transport, double& phase, double& step, double sampleRate) const;

    /// For an owner that does not store the records as parameters.
    void Store(YStoreContext& context);
    /// Reads the length from the keys of older versions, and answers whether there was one.
    bool LoadLegacyLength(const YXMLItem& item);

private:
    YParameterInfo &group_, &length_, &type_, *phase_;
};
