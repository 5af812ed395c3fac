#pragma once

#include "plugin/parameters/YAutomationAdapter.h"

#include <memory>

class YADSR;
class YEnvelope;
class YSignalGenerator;

/// Host parameters over the inner values of a generator or envelope, which stays its owner's.
class YSpecialParameter : public YAutomationAdapter {
public:
    YString GetIDPart(int) const override { return JoinWithDash(idPart, name_); }
    bool IsInterpolated(int) const override { return true; }

    /// After every write, on the writer's thread and under the state lock.
    std::function<void()> onChanged;

protected:
    YSpecialParameter(int parameterCount, YString name) : YAutomationAdapter(parameterCount), name_(std::move(name)) {}
    void NotifyChanged();

    // Most fields are shares, shown in percent: 0..1, or -1..1 when bipolar.
    static double ToShare(double position, bool bipolar) { return bipolar ? 2 * position - 1 : position; }
    static double FromShare(double share, bool bipolar) { return bipolar ? (share + 1) / 2 : share; }
    static YString FormatShare(double position, bool bipolar);
    static double ParseShare(const YString& text, bool bipolar);

private:
    YString name_;
};

/// The sets of host parameters that a generator has, in the order in which they are published.
enum class YGeneratorParameterKind {
    /// Shape, custom morph, step sequencer and smoothness.
    Main,
    /// One for each of the 32 steps.
    StepValues,
    StepShapes,
    /// Phase, skew, full skew and halve.
    Transformations,
    /// Level and phase in turn, of 7 harmonics of the shape.
    ShapeHarmonics,
    /// 10 settings, then level and phase in turn of 64 harmonics.
    Harmonics,
};

/// The sets after the first came later than most parameters, and have at least this source key.
inline constexpr int kGeneratorDetailSourceKey = 78;

std::unique_ptr<YSpecialParameter> MakeGeneratorParameter(YGeneratorParameterKind kind, YSignalGenerator& generator,
                                                          const YString& name);
/// The ten settings of `YADSR::Parameter`, and a spare one.
std::unique_ptr<YSpecialParameter> MakeADSRParameter(YADSR& adsr, const YString& name);
/// X, Y, curvature and smoothness of each of the first five points.
std::unique_ptr<YSpecialParameter> MakeEnvelopeParameter(YEnvelope& envelope, const YString& name);
