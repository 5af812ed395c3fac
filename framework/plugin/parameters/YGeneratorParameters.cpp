/*
 * Publishes the fields of a signal generator as several sets of host parameters, one class to a
 * set. The base class carries a write from position to share, through the set's Write, to marking
 * the generator as changed and notifying; a read takes the way back through Read. Sets that react
 * to Randomize finish by updating the waveform at once. The generator is held by reference and
 * must outlive its parameters.
 */
#include "plugin/parameters/YSpecialParameter.h"

#include "base/YRandom.h"
#include "dsp/generator/YSignalGenerator.h"
#include "values/YShapeNames.h"

#include <algorithm>
#include <cmath>

namespace {

// Indices count from 0 and the names from 1, so index 0 gives "Value 1".
YString Numbered(const char* text, int index) {
    return text + FormatInteger(index + 1);
}

/// One set of a generator's fields, which are shown as percentages unless the set says otherwise.
class GeneratorParameter : public YSpecialParameter {
public:
    GeneratorParameter(int count, YSignalGenerator& generator, const YString& name)
        : YSpecialParameter(count, name), generator_(generator) {}

    void SetValue(int index, double value, bool) override {
        Write(index, ToShare(value, IsBipolar(index)));
        // The field is written first, so the generator is marked when it already holds the new
        // value. The argument is true only for the settings at the head of HarmonicsParameter, and
        // false for single harmonics and the other sets.
        generator_.MarkChanged(MakesUpHarmonics(index));
        NotifyChanged();
    }
    double GetValue(int index) const override { return FromShare(Read(index), IsBipolar(index)); }
    YString GetValueTextFrom01(int index, double value) const override { return FormatShare(value, IsBipolar(index)); }
    double ParseValueText(int index, const YString& text) const override { return ParseShare(text, IsBipolar(index)); }
    /// Most sets are left alone.
    void Randomize(double) override {}

protected:
    // Read and Write must be inverses of each other and deal in shares, whatever scale the field
    // itself uses. IsBipolar has to agree with them, since it selects the conversion for values
    // and texts alike.
    virtual double Read(int index) const = 0;
    virtual void Write(int index, double share) = 0;
    virtual bool IsBipolar(int /*index*/) const { return false; }
    virtual bool MakesUpHarmonics(int /*index*/) const { return false; }

    // For changes that wrote fields directly. SetValue merely marks the generator, while this
    // updates the waveform, once for all the fields written before.
    void Rebuild() {
        generator_.UpdateWaveform();
        NotifyChanged();
    }

    YSignalGenerator& generator_;
};

class MainParameter final : public GeneratorParameter {
public:
    MainParameter(YSignalGenerator& generator, const YString& name) : GeneratorParameter(4, generator, name) {}

    YString GetName(int index) const override { return kNames[index]; }
    YString GetValueTextFrom01(int index, double value) const override {
        // The shape's text is made from its number on 0..kLastShape, not from the position, so
        // parsing divides by kLastShape again.
        return index == kShape ? FormatPercentPair(value * kLastShape) : FormatPercents(value);
    }
    double ParseValueText(int index, const YString& text) const override {
        return index == kShape ? ParsePercentPair(text).value_or(0) / kLastShape : ParseShare(text, false);
    }
    void Randomize(double amount) override {
        YRandom& random = YRandom::GetGlobal();
        // Each call draws anew. With amount 0.2, a draw of 0.75 gives 2 * 0.2 * 0.25 = 0.1.
        const auto drift = [&] { return 2 * amount * (random.NextUnit() - 0.5); };
        Write(kShape, std::clamp(Read(kShape) + drift(), 0.0, 1.0));
        // The result is dropped, but the call advances the random sequence. Without it, the same
        // random state would lead to other values below.
        random.Next();
        // Drawn afresh whatever the amount is, unlike the shape, which drifts from its present
        // value.
        generator_.envelopeDepth = random.NextUnit();
        double& steps = generator_.steps.depth;
        // Below 1, the depth moves by at most a quarter of the amount. Otherwise the twentieth
        // power keeps it close to zero nearly always: a draw of 0.5 gives about 0.000001, and even
        // 0.9 only about 0.12.
        steps = amount < 1 ? std::clamp(steps + drift() * 0.25, 0.0, 1.0) : std::pow(random.NextUnit(), 20);
        Rebuild();
    }

private:
    static constexpr const char* kNames[] = {"Shape", "Custom morph", "Step sequencer", "Smoothness"};
    static constexpr int kShape = 0;
    static constexpr double kLastShape = kGeneratorShapeCount - 1;

    double& Field(int index) const {
        // The order must match the names above. A const method can hand out a writable field
        // because the generator is a reference.
        return *std::array{&generator_.shape, &generator_.envelopeDepth, &generator_.steps.depth,
                           &generator_.smoothness}[index];
    }
    // Only the shape is stored on a scale of its own. If the last shape were 4, share 0.5 would be
    // stored as 2, and read back as 0.5.
    double Read(int index) const override { return Field(index) / (index == kShape ? kLastShape : 1); }
    void Write(int index, double share) override { Field(index) = share * (index == kShape ? kLastShape : 1); }
};

class StepValuesParameter final : public GeneratorParameter {
public:
    StepValuesParameter(YSignalGenerator& generator, const YString& name)
        : GeneratorParameter(YStepSequence::MaxCount, generator, JoinWithDash(name, "Step sequencer")) {}

    YString GetName(int index) const override { return Numbered("Value ", index); }

private:
    double Read(int index) const override { return generator_.steps.values[index]; }
    void Write(int index, double share) override { generator_.steps.values[index] = float(share); }
    bool IsBipolar(int) const override { return true; }
};

// Has the same group name as StepValuesParameter; the words "Value" and "Shape" keep the
// parameters of the two apart.
class StepShapesParameter final : public GeneratorParameter {
public:
    StepShapesParameter(YSignalGenerator& generator, const YString& name)
        : GeneratorParameter(YStepSequence::MaxCount, generator, JoinWithDash(name, "Step sequencer")) {}

    YString GetName(int index) const override { return Numbered("Shape ", index); }
    YParameterType GetType(int) const override { return YParameterType::Enumeration; }
    int GetStepCount(int) const override { return int(kLastType); }
    YString GetValueTextFrom01(int, double value) const override { return YWaveShapes::GetCurveName(ToType(value)); }
    /// A curve's name, or its number.
    double ParseValueText(int, const YString& text) const override {
        // Names are tried first, ignoring case, and the text is taken as a number only if none
        // fits.
        for (int type = 0; type < YWaveShapes::CurveCount; ++type)
            if (text.EqualsNoCase(YWaveShapes::GetCurveName(type)))
                return type / kLastType;
        return double(text.ToInteger()) / kLastType;
    }

private:
    // A double, so that dividing an integer type by it keeps the fraction.
    static constexpr double kLastType = YStepSequence::MaxType;

    // Rounds to the nearest type. If the last type were 10, 0.27 would give 2.7 + 0.5 = 3.2, hence
    // type 3, which reads back as 0.3. The value must lie in 0..1, since Write narrows the result
    // to eight bits.
    static int ToType(double value) { return int(std::floor(value * kLastType + 0.5)); }
    double Read(int index) const override { return generator_.steps.types[index] / kLastType; }
    void Write(int index, double share) override { generator_.steps.types[index] = uint8_t(ToType(share)); }
};

class TransformationsParameter final : public GeneratorParameter {
public:
    TransformationsParameter(YSignalGenerator& generator, const YString& name)
        : GeneratorParameter(4, generator, JoinWithDash(name, "Transformations")) {}

    YString GetName(int index) const override { return kNames[index]; }
    // Draws nothing: the four fields stay as they are, and only the waveform is updated.
    void Randomize(double) override { Rebuild(); }

private:
    static constexpr const char* kNames[] = {"Phase", "Skew", "Full skew", "Halve"};
    // Read and Write pick the member by index, so this order must match the names.
    static constexpr double YWaveOperations::*kFields[] = {&YWaveOperations::phase, &YWaveOperations::skew,
                                                           &YWaveOperations::fullSkew, &YWaveOperations::halve};

    double Read(int index) const override { return generator_.operations.*kFields[index]; }
    void Write(int index, double share) override { generator_.operations.*kFields[index] = share; }
    bool IsBipolar(int) const override { return true; }
};

// Levels and phases alternate, one pair to a harmonic: index 4 is the level of the third harmonic
// and index 5 its phase. Only the levels are bipolar.
class ShapeHarmonicsParameter final : public GeneratorParameter {
public:
    ShapeHarmonicsParameter(YSignalGenerator& generator, const YString& name)
        : GeneratorParameter(2 * YWaveOperations::HarmonicCount, generator, JoinWithDash(name, "Shape harmonics")) {}

    YString GetName(int index) const override { return Numbered(index % 2 ? "Phase " : "Level ", index / 2); }

private:
    double& Field(int index) const {
        return (index % 2 ? generator_.operations.harmonicPhases : generator_.operations.harmonicLevels)[index / 2];
    }
    double Read(int index) const override { return Field(index); }
    // Rounds to single precision although the field is a double, so the value read back may differ
    // in the last digits.
    void Write(int index, double share) override { Field(index) = float(share); }
    bool IsBipolar(int index) const override { return index % 2 == 0; }
};

struct HarmonicsSetting {
    const char* name;
    double YHarmonics::*field;
    bool bipolar;
};

// A row's place is its local index. Adding or removing one also shifts the indices of the single
// harmonics, which start right behind the table.
constexpr HarmonicsSetting kHarmonicsSettings[] = {
    {"Generator - Harmonicity", &YHarmonics::harmonicity, true},
    {"Generator - Slope", &YHarmonics::slope, true},
    {"Generator - Fullness", &YHarmonics::fullness, false},
    {"Generator - Fundamental minimum", &YHarmonics::fundamentalMinimum, false},
    {"Generator - Sample ratio", &YHarmonics::sampleRatio, false},
    {"Post-processor - Sharpen", &YHarmonics::sharpen, true},
    {"Post-processor - Noise", &YHarmonics::noise, false},
    {"Post-processor - Clean", &YHarmonics::clean, false},
    {"Post-processor - Compress", &YHarmonics::compress, false},
    {"Post-processor - Harmonize", &YHarmonics::harmonize, false},
};

// Ten settings come first, then a level and a phase for each of 64 harmonics, 138 parameters in
// all. Index 13 is 3 past the settings, and so the phase of the second harmonic.
class HarmonicsParameter final : public GeneratorParameter {
public:
    HarmonicsParameter(YSignalGenerator& generator, const YString& name)
        : GeneratorParameter(kSettingCount + 2 * kPublishedHarmonics, generator, name) {}

    YString GetName(int index) const override {
        if (MakesUpHarmonics(index))
            return kHarmonicsSettings[index].name;
        index -= kSettingCount;
        return Numbered(index % 2 ? "Harmonics - Phase " : "Harmonics - Level ", index / 2);
    }
    void Randomize(double amount) override {
        generator_.Randomize(amount);
        // Comes after the randomizing, so that it works on the new state, and before the waveform
        // is updated.
        generator_.AnalyzeSamplePitch();
        Rebuild();
    }

private:
    static constexpr int kSettingCount = int(std::size(kHarmonicsSettings)), kPublishedHarmonics = 64;

    // Only for indices from kSettingCount on; a smaller one would become negative and reach
    // outside the arrays.
    float& Harmonic(int index) const {
        index -= kSettingCount;
        return (index % 2 ? generator_.harmonics.phases : generator_.harmonics.magnitudes)[index / 2];
    }
    double Read(int index) const override {
        return MakesUpHarmonics(index) ? generator_.harmonics.*kHarmonicsSettings[index].field : Harmonic(index);
    }
    void Write(int index, double share) override {
        if (MakesUpHarmonics(index))
            generator_.harmonics.*kHarmonicsSettings[index].field = share;
        else
            Harmonic(index) = float(share);
    }
    // The first test must stay in front, as it keeps the indices of single harmonics from reading
    // past the end of the table.
    bool IsBipolar(int index) const override { return MakesUpHarmonics(index) && kHarmonicsSettings[index].bipolar; }
    bool MakesUpHarmonics(int index) const override { return index < kSettingCount; }
};

} // namespace

std::unique_ptr<YSpecialParameter> MakeGeneratorParameter(YGeneratorParameterKind kind, YSignalGenerator& generator,
                                                          const YString& name) {
    using enum YGeneratorParameterKind;
    switch (kind) {
    case StepValues: return std::make_unique<StepValuesParameter>(generator, name);
    case StepShapes: return std::make_unique<StepShapesParameter>(generator, name);
    case Transformations: return std::make_unique<TransformationsParameter>(generator, name);
    case ShapeHarmonics: return std::make_unique<ShapeHarmonicsParameter>(generator, name);
    case Harmonics: return std::make_unique<HarmonicsParameter>(generator, name);
    // Kinds without a case of their own get the main set, so a new kind needs a case here.
    default: return std::make_unique<MainParameter>(generator, name);
    }
}
