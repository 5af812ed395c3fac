#pragma once

#include "dsp/envelopes/YEnvelopeComputer.h"
#include "plugin/parameters/YRangeMode.h"

#include <array>

class YAudioPlugin;
class YStoreContext;

/// Joins a multiparameter or a modulator to one parameter that it drives. A plain value; all numbers are positions.
struct YParameterLink {
    static constexpr int kMaxBanks = 32;

    YParameterLink();

    /// Makes the parameter at this index the target.
    void Bind(const YAudioPlugin& plugin, int index);
    /// Finds the target again by its name. Falls back on parameter 0, and then answers false.
    bool Resolve(const YAudioPlugin& plugin);
    /// Enables the link, and binds it to a random parameter of the effect if there is one.
    void AssignRandomTarget(const YAudioPlugin& plugin);

    /// After a change of `shape`.
    void UpdateShape() { shapeCurve_.Compute(shape); }
    /// The target's position for a control position 0..1, through this link's shape and the range of `rangeSource`.
    double Map(double position, const YParameterLink& rangeSource);
    /// The same by the bank values.
    double MapBanks(double position, int bankCount) const;

    /// Widens the learned range to take in a value, and makes it the link's interval once it has a width.
    void Learn(double position);
    /// Whether the link is worth keeping after learning.
    bool HasEffect() const;

    /// The bank values are included when `bankCount` is not 0.
    void Store(YStoreContext& context, const YAudioPlugin& plugin, int bankCount = 0);

    int parameterIndex = 0;
    YString parameterName;
    bool enabled = true;
    double value = 0.5, maxValue = 0.5, range = 1;
    YRangeMode rangeMode = YRangeMode::UpAndDown;
    bool invert = false;
    /// Takes value, maximum value, range and range mode from the first link of its list.
    bool useFirstRange = false;
    bool shapeEnabled = false;
    YEnvelope shape;
    std::array<float, kMaxBanks + 1> banks;
    /// Positions between two banks blend them.
    bool interpolate = true;
    /// -1 until learning has seen a value.
    double learnedMinimum = -1, learnedMaximum = -1;
    /// Learning drops the link unless it has seen the target move.
    bool rangeRequired = false;
    /// The target's position when it was bound; negative for none.
    double capturedValue = -1;

private:
    YEnvelopeComputer shapeCurve_;
};
