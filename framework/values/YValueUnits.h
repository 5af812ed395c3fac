#pragma once

#include "values/YShapeNames.h"
#include "values/YValueNumber.h"

// Numbers that show and accept a unit. All are constructed from (cell, minimum, maximum) unless they say otherwise.

/// A number whose text both ways is that of a callback.
template <const YTextCallback& Unit, class Base = YValueNumber<double>>
class YValueUnitT : public Base {
public:
    using Base::Base;

protected:
    using Number = decltype(std::declval<Base>().Get());
    YString FormatNumber(Number number) const override { return Unit.format(number); }
    std::optional<Number> ParseNumber(const YString& text) const override { return Unit.parse(text); }
};

/// Takes only multiples of a quantum.
class YValueStepDouble : public YValueNumber<double> {
public:
    /// Hundredths from 0 to 100.
    YValueStepDouble() : YValueNumber(0.0, 0, 100) {}
    YValueStepDouble(double quantum, YValueCell<double> cell, double minimum, double maximum);

    /// Also reads the quantum, "step".
    void LoadDefinition(const YXMLItem& item) override;

protected:
    double Constrain(double number) const override;

private:
    double quantum_ = 0.01;
};

using YValuePercents = YValueUnitT<PercentTextCallback>;
using YValuePercentsF = YValueUnitT<PercentTextCallback, YValueNumber<float>>;
using YValueStepPercents = YValueUnitT<PercentTextCallback, YValueStepDouble>;
/// Hertz on a linear travel.
using YValueFrequencyLinear = YValueUnitT<FrequencyTextCallback>;
/// The number is the common logarithm of the frequency.
using YValueFrequencyLog = YValueUnitT<LogFrequencyTextCallback>;
/// The number is in turns.
using YValueDegreesFrom01 = YValueUnitT<DegreesTextCallback>;
/// The number is in seconds.
using YValueTimeMS = YValueUnitT<MillisecondsTextCallback>;
using YValueSignalGeneratorShape = YValueUnitT<ShapeTextCallback>;

/// Hertz on a logarithmic travel. The limits must be positive.
class YValueFrequency : public YValueFrequencyLinear {
public:
    YValueFrequency(YValueCell<double> cell, double minimum, double maximum);

    double GetPosition() const override;
    bool Step(int steps) override { return StepPosition(steps); }

protected:
    double NumberAt(double position) const override;
};

/// The number is in decibels.
class YValueGain : public YValueNumber<double> {
public:
    YValueGain(YValueCell<double> cell, double minimum, double maximum);
};

/// The number is a linear amplitude, shown in decibels.
class YValueVolume : public YValueUnitT<DecibelTextCallback> {
public:
    YValueVolume(YValueCell<double> cell, double minimum, double maximum);
};

/// From -1, left, to 1, right.
class YValuePan : public YValueUnitT<PanTextCallback> {
public:
    YValuePan(YValueCell<double> cell, double minimum, double maximum);
};

class YValuePitch : public YValueNumber<double> {
public:
    YValuePitch(YValueCell<double> cell, double minimum, double maximum);
};

class YValueMIDINote : public YValueNumber<int> {
public:
    using YValueNumber::YValueNumber;

    /// Of the note with that number, whatever the minimum.
    YString GetTextOfIndex(int index) const override { return FormatMIDINote(index); }

protected:
    YString FormatNumber(int note) const override { return FormatMIDINote(note); }
    std::optional<int> ParseNumber(const YString& text) const override { return ParseMIDINote(text); }
};

/// The number is the exponent of the power of two that is shown.
class YValue2Pow : public YValueNumber<int> {
public:
    using YValueNumber::YValueNumber;

protected:
    YString FormatNumber(int exponent) const override;
    std::optional<int> ParseNumber(const YString& text) const override;
};

/// The width of an equalizer band, shown as its Q, or in percent while `showsPercent` says so for the band's type.
class YValueQ : public YValueNumber<double> {
public:
    explicit YValueQ(YValueCell<double> width, std::function<bool()> showsPercent = {});

protected:
    YString FormatNumber(double width) const override { return GetUnit().format(width); }
    std::optional<double> ParseNumber(const YString& text) const override { return GetUnit().parse(text); }

private:
    const YTextCallback& GetUnit() const;

    std::function<bool()> showsPercent_;
};
