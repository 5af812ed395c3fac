/*
 * Checks the values through their public interface: read-outs, text that is read back, limits,
 * steps, lists, XML and text hooks. OneOfEachKind supplies a mixed set of values to the two tests
 * whose rules must hold whatever the kind; the others use single values with worked numbers.
 * Values built on a pointer write through to a local variable, which lets a test see the stored
 * number directly.
 */
#include "base/text/YStringList.h"
#include "base/xml/YXMLItem.h"
#include "values/YValueEnum.h"
#include "values/YValueScale.h"
#include "values/YValueUnits.h"
#include "values/YWetDryMix.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

enum class Mode { Normal, Switch, Trigger, Banks };
constexpr const char* kModeNames[] = {"Normal", "Switch", "Trigger", "Banks"};
constexpr YEnumNames<Mode> kModes{kModeNames};

// A kind added here is covered at once by the round trip of text and by the test of limits. The
// ranges include negative, very wide and logarithmic ones.
std::vector<std::unique_ptr<YValue>> OneOfEachKind() {
    std::vector<std::unique_ptr<YValue>> values;
    const auto add = [&]<class Kind>(Kind value) { values.push_back(std::make_unique<Kind>(std::move(value))); };
    add(YValueNumber<int>(0, -50, 50));
    add(YValueNumber<int64_t>(0, INT64_MIN, INT64_MAX));
    add(YValueNumber<float>(0, -1, 1));
    add(YValuePercents(0, -1, 1));
    add(YValueStepPercents(0.05, 0, 0, 1));
    add(YValueFrequency(1000, 20, 20000));
    add(YValueFrequencyLinear(0, -20000, 20000));
    add(YValueFrequencyLog(2, -2, 4.3));
    add(YValueGain(0, -24, 24));
    add(YValueVolume(1, 0, 4));
    add(YValuePan(0, -1, 1));
    add(YValuePitch(1, 0.25, 4));
    add(YValueTimeMS(0, 0, 1));
    add(YValueMIDINote(60, 12, 127));
    add(YValue2Pow(10, 8, 16));
    add(YValueSignalGeneratorShape(5, 0, 15));
    add(YValueQ(0.5));
    add(YValueEnum(kModes));
    // With a power of 4, the middle of this travel is only a sixteenth of the inner one.
    values.push_back(std::make_unique<YValueScalePower<4>>(std::make_unique<YValueTimeMS>(0, 0, 10)));
    return values;
}

TEST(YValue, ReadOuts) {
    // Many cases sit where a format changes its digits or unit, or has nothing to show. Some can
    // be checked by hand: 10 to the power of 4.1 is about 12589, hence 12.6 kHz, and 452 Hz is
    // 1200 * log2(452 / 440), about 47 cents, above A4. The pan of -0.257 shows that its
    // percentage is cut, not rounded.
    const std::pair<YString, YString> cases[] = {
        {FormatPercents(-0.005), "-0.50%"},
        {FormatPercents(0.5), "50.0%"},
        {FormatDecibels(1), "0.00 dB"},
        {FormatDecibels(0.01), "-40.0 dB"},
        {FormatDecibelsNumber(0), "silence"},
        {FormatFrequency(0.000005), "0 Hz"},
        {FormatFrequency(0.5), "0.5000 Hz"},
        {FormatFrequency(5), "5.00 Hz"},
        {FormatFrequency(50), "50.0 Hz"},
        {FormatFrequency(999.5), "1000 Hz"},
        {FormatFrequencyWithSeparator(-440.5, ""), "-440Hz"},
        {FormatFrequencyFromLog10(4.1), "12.6 kHz"},
        {FormatPitch(452), "A4 (+47 cents)"},
        {FormatPitch(520), "C5 (-11 cents)"},
        {FormatPitch(0), ""},
        {FormatPanPosition(-0.257), "25% left"},
        {FormatPanPosition(0), "center"},
        {FormatDegrees(0.25), u"90\u00B0 (25.0%)"},
        {FormatMIDINote(61), "C#5"},
        {FormatMIDINote(128), ""},
        {FormatPercentPair(2.3), "70% Sine power 8, 30% Sine power 4"},
        {FormatPercentPair(15), "Mess"},
        {FormatWidthAsQ(YValueQ(0).GetDefault()), "0.71"},
        {YValueQ(0.5, [] { return true; }).GetText(), "50.0%"},
        {YValueGain(3, -6, 6).GetText(), "+3.00 dB"},
        {YValue2Pow(10, 0, 16).GetText(), "1024"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(YValue, EveryKindAcceptsItsOwnReadOut) {
    for (const auto& value : OneOfEachKind())
        for (int i = 0; i <= 26; ++i) {
            value->SetPosition(i / 26.0);
            const YString text = value->GetText();
            // Moves to the far end first, so that a text which is refused cannot pass by leaving
            // the old number in place.
            value->SetPosition(i < 13 ? 1 : 0);
            value->SetText(text);
            // Compares texts and not numbers, because a read-out has fewer digits than the number
            // it came from.
            EXPECT_EQ(value->GetText(), text);
        }
}

TEST(YWetDryMix, AcceptsItsOwnReadOutAndALoneNumber) {
    // Covers both signs, and both sides of 1, where the wet gain reaches its limit and the dry
    // gain starts to fall.
    for (const double mix : {-2.0, -1.25, -0.5, 0.0, 0.5, 1.0, 1.75, 2.0})
        EXPECT_NEAR(*YWetDryMix::ParseMix(YWetDryMix::FormatMix(mix)), mix, 1e-12);
    EXPECT_NEAR(*YWetDryMix::ParseMix("150"), 1.5, 1e-12);
}

TEST(YValue, NothingTakesAValueOutOfItsRange) {
    for (const auto& value : OneOfEachKind()) {
        const YString lowest = value->GetTextAt(0), highest = value->GetTextAt(1);
        for (const double position : {-1.0, 2.0, double(NAN), double(INFINITY)}) {
            value->SetPosition(position);
            // NaN compares false with 1, so it is expected at the lowest end together with -1.
            EXPECT_EQ(value->GetText(), position > 1 ? highest : lowest);
        }
        // The last position above was infinity, so the value stands at its maximum and a step up
        // can change nothing. The huge counts also must not overflow into a move downwards.
        EXPECT_FALSE(value->Step(INT_MAX));
        EXPECT_FALSE(value->StepAccelerated(INT_MAX, 2000));
    }
    YValueQ width(0.5);
    width.SetText("40");
    // A Q of 40 is beyond what a width between 0 and 1 can give, so the text ends at the limit.
    EXPECT_EQ(width.GetText(), "20.00");
    YValueFrequencyLog frequency(2, 1, 4);
    // A negative frequency has no logarithm to store.
    EXPECT_FALSE(frequency.SetText("-5"));
}

TEST(YValue, StepsAndTravel) {
    int count = 50;
    YValueNumber<int> integer(&count, 0, 100);
    // On so short a range an integer moves by less than the steps asked for: 3 steps add 1 and 8
    // add 2. Two steps down still move it by 1, and none leave it alone.
    for (const auto& [steps, expected] : {std::pair{3, 51}, {-2, 50}, {8, 52}, {0, 52}}) {
        integer.Step(steps);
        EXPECT_EQ(count, expected);
    }
    EXPECT_EQ(integer.GetStepIndex(), 52);

    YValueNumber<double> real(0, 0, 1);
    real.StepAccelerated(1, 3);
    real.StepAccelerated(1, 5);
    // The terms follow the two calls: 0.008 for level 3 and 0.01 for level 5.
    EXPECT_NEAR(real.Get(), 0.008 + 0.01, 1e-12);

    // The scale refers to `real` without owning it, so its effect is read from there.
    YValueScaleSqr scale(real);
    scale.SetPosition(0.1);
    EXPECT_NEAR(real.Get(), 0.01, 1e-12);
    scale.Step(100);
    // A hundred steps take the scale's position from 0.1 to 0.2, and 0.2 squared is 0.04.
    EXPECT_NEAR(real.Get(), 0.04, 1e-12);

    // 632.4555 is the geometric mean of the limits, the square root of 20 * 20000.
    EXPECT_NEAR(YValueFrequency(632.4555, 20, 20000).GetPosition(), 0.5, 1e-7);

    YValueStepDouble quarters(0.25, 0, 0, 100);
    quarters.SetText("1.4");
    EXPECT_EQ(quarters.Get(), 1.5);
}

TEST(YValue, ListsRefuseUnknownTextWhereEnumerationsTakeTheFirstMember) {
    const YStringList items = YString("a,b,c").Split(u',');
    // Index 7 is past the end of three items and is brought back to the last, "c", which the
    // refused text then leaves selected.
    YValueList list(7, items);
    EXPECT_FALSE(list.SetText("d"));
    EXPECT_EQ(list.GetText(), "c");

    YValueEnum mode(kModes, Mode::Banks);
    // Names match whatever their case, but only as a whole: "Triggers" below is unknown and
    // selects the first member.
    mode.SetText("TRIGGER");
    EXPECT_EQ(mode.Get(), Mode::Trigger);
    mode.SetText("Triggers");
    EXPECT_EQ(mode.Get(), Mode::Normal);

    // With no items there is no valid index at all, yet text and position must still be defined.
    YValueList empty(3, std::span<const char* const>());
    EXPECT_EQ(empty.GetText(), "");
    EXPECT_EQ(empty.GetPosition(), 0);
}

TEST(YValue, IsDefinedAndStoredInXML) {
    YXMLItem definition("value"), state("state");
    for (const auto& [key, text] : {std::pair{"id", "size"}, {"max", "20"}, {"value", "5"}, {"format", "{0.1} m"}})
        definition.SetAttribute(key, text);
    YValueNumber<double> size(0, 0, 100);
    size.LoadDefinition(definition);
    EXPECT_TRUE(size.SetText("0.1 m"));
    size.Store(state);
    // Stored under the id from the definition, and as the bare number without the unit of the
    // format.
    EXPECT_EQ(*state.FindAttribute("size"), "0.1");

    // The definition has no attribute called "size", so loading from it falls back to the defined
    // value, 5.
    size.Load(definition);
    EXPECT_EQ(size.GetText(), "5.0 m");
    size.Load(state);
    EXPECT_EQ(size.Get(), 0.1);
    state.SetAttribute("size", "1e300");
    size.Load(state);
    // A stored number outside the limits is brought to the nearest one, here the defined maximum.
    EXPECT_EQ(size.Get(), 20);

    YValueEnum mode(kModes, Mode::Banks);
    mode.Store(state);
    // Without a definition there is no id, and the attribute is called "value".
    EXPECT_EQ(*state.FindAttribute("value"), "Banks");
}

TEST(YValue, AHookReplacesTheTextButNotTheLimits) {
    double number = 0;
    YValueNumber<double> value(&number, 0, 10);
    // The hook writes 25 straight into the variable, past Set, so the limit has to be applied
    // after it has run: 25 becomes 10, which the hook shows as 20.
    value.SetTextHook({[&](const YValue&) { return FormatInteger(int(number) * 2); },
                       [&](YValue&, const YString& text) { number = text.ToDouble() / 2; }});
    value.SetText("50");
    EXPECT_EQ(value.GetText(), "20");
}

} // namespace
