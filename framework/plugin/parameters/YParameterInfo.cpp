/*
 * Holds the value logic of a parameter record: setting it up from a table row, turning it into
 * text and back, randomizing it and saving it. Numbers are kept in `setting_`, which is written
 * through the clamping Set; only while interpolation is on do position writes go to `glide_`
 * instead, which Value then reads. Define has to run before the rest, as the range it copies
 * decides how the other methods clamp, format and store.
 */
#include "plugin/parameters/YParameterInfo.h"

#include "base/YRandom.h"
#include "base/text/YEnumNames.h"
#include "base/text/YFormatter.h"
#include "base/xml/YStoreContext.h"

#include <algorithm>
#include <cmath>

using enum YParameterType;

namespace {

// Recognizes the read-out by the identity of its format function. A row with another read-out, or
// with none, counts as decibels.
YAudioGain::Law GetGainLaw(const YTextCallback& readout) {
    if (readout.format == DecibelTextCallback.format)
        return YAudioGain::Law::Amplitude;
    if (readout.format == SquareRootGainTextCallback.format)
        return YAudioGain::Law::SquareRootOfAmplitude;
    return YAudioGain::Law::Decibels;
}

double ParseSwitch(const YString& text) {
    return text.EqualsNoCase(u"On"_y) ? 1 : text.ToDouble();
}

} // namespace

void YParameterInfo::Define(const YParameterSpec& spec) {
    id = spec.id;
    name = TranslateString(spec.name);
    help = TranslateString(spec.help);
    format = spec.format;
    icon = spec.icon;
    title = TranslateString(spec.title);
    range = spec.range;
    flags = spec.flags;
    sourceKey = spec.sourceKey;
    columns = spec.columns;
    // A group row that leaves its columns at zero gets this default; zeros written out on purpose
    // cannot be told apart from that.
    if (range.type == Group && columns == decltype(columns){})
        columns = {1, 2, 2};
    move = spec.move;
    formatText = spec.readout.format;
    parseText = spec.readout.parse;
    readoutUnit = spec.readout.unit ? spec.readout.unit : "";
    tableReadout_ = spec.readout.format;
    gainLaw_ = GetGainLaw(spec.readout);
    // Needs the new range, as Set clamps to it. The ramp is reset afterwards, so that the first
    // block starts at the default and does not ramp up to it from an earlier value.
    Set(range.defaultValue);
    ResetRamp();
}

void YParameterInfo::SetPosition(double position) {
    // During interpolation the steps must not reach `setting_`, or hosts and stored settings would
    // see values that nobody chose.
    auto& target = interpolating_.load(std::memory_order_relaxed) ? glide_ : setting_;
    target.store(range.FromPosition(position), std::memory_order_relaxed);
}

void YParameterInfo::SetInterpolating(bool on) {
    // Filled before the switch, so that Value still gives the setting until the first step is
    // written, and not what an earlier glide left behind.
    glide_.store(Setting(), std::memory_order_relaxed);
    interpolating_.store(on, std::memory_order_relaxed);
}

YString YParameterInfo::FormatValue(double value) const {
    // Clamping comes first because an enumeration uses the value as an index into its items below.
    value = range.Clamp(value);
    if (formatText)
        return formatText(value);
    switch (range.type) {
    case Continuous: return format.IsEmpty() ? FormatFloat(value, 6) : Format(format, value);
    case Integer: return format.IsEmpty() ? FormatInteger(int(value)) : Format(format, int(value));
    case Enumeration: return range.items[size_t(value)];
    case Switch:
    case Group: return value != 0 ? u"On"_y : u"Off"_y;
    default: return {};
    }
}

YString YParameterInfo::GetUnit() const {
    if (range.type != Continuous && range.type != Integer)
        return {};
    if (formatText) {
        // Null when the owner has put in something other than a plain function, such as a lambda.
        // The table's unit is given only while the table's own function is in place.
        const auto* readout = formatText.target<YString (*)(double)>();
        return readout && *readout == tableReadout_ ? readoutUnit : YString();
    }
    // "{0.2} semitones" has one; "{0.2} : 1" does not.
    const std::u16string_view text = format.View();
    // For "{0.2} semitones" the text after the last brace is trimmed to "semitones" and accepted.
    // A second opening brace means that more than one value is shown, so there is no single unit.
    const size_t open = text.find(u'{'), close = text.rfind(u'}');
    if (open == text.npos || close == text.npos || text.find(u'{', open + 1) != text.npos)
        return {};
    const YString unit = YString(text.substr(close + 1)).Trimmed();
    // Characters beyond ASCII pass, such as a degree sign. Digits, blanks inside and ASCII
    // punctuation other than % do not, so ": 1" gives no unit.
    const bool isWord = std::ranges::all_of(unit.View(), [](char16_t c) {
        return c == u'%' || c > 0x7F || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    return isWord ? unit : YString();
}

double YParameterInfo::ParseValue(const YString& typed) const {
    // Only the row's own parser can refuse a text and so keep the setting. Without one, an unknown
    // enumeration item becomes item 0.
    if (parseText)
        return range.Clamp(parseText(typed).value_or(Setting()));
    switch (range.type) {
    case Enumeration: return FindKeyword(range.items, typed).value_or(0);
    case Switch:
    case Group: return range.Clamp(ParseSwitch(typed));
    default: return range.Clamp(typed.ToDouble());
    }
}

bool YParameterInfo::TestPanelFlag(YEditorMode mode) const {
    switch (mode) {
    case YEditorMode::Sliders: return Has(YParameterFlag::JoinsRowInSliders);
    case YEditorMode::Knobs: return Has(YParameterFlag::JoinsRowInKnobs);
    case YEditorMode::Buttons: return Has(YParameterFlag::JoinsRowInButtons);
    }
    return false;
}

// Continuous parameters also reset their ramp here, so the caller has to hold the effect's lock.
void YParameterInfo::Randomize(double amount, bool force) {
    if (!range.HasNumber() || (!force && Has(YParameterFlag::NotRandomized)))
        return;
    YRandom& random = YRandom::GetGlobal();
    const bool full = amount == 1;
    // Spreads a draw from 0 to 1 evenly over -span to +span: 0.75 with a span of 0.2 gives 0.3 -
    // 0.2 = 0.1.
    const auto offset = [&](double span) { return random.NextUnit() * 2 * span - span; };

    if (range.type == Continuous) {
        const double value = range.FromPosition(full ? random.NextUnit() : GetPosition() + offset(amount));
        // Rounds halves upwards, 2.5 to 3 and -2.5 to -2. Set then clamps what the offset has
        // pushed out of range.
        Set(Has(YParameterFlag::WholeNumbers) ? std::floor(value + 0.5) : value);
        ResetRamp();
    } else if (range.type == Integer || range.type == Enumeration) {
        // An enumeration counts its items: 0 to 3 spans 4, so an amount of 0.5 moves it by up to 2
        // either way. An integer of the same range spans 3.
        const double span = range.maximum - range.minimum + (range.type == Enumeration);
        Set(full ? range.FromPosition(random.NextUnit()) : Setting() + offset(amount * span));
    } else if (amount >= 0.5) {
        Set(random.NextBool());
    }
}

YString YParameterInfo::GetKey(bool inGroup) const {
    YString key = u"parameter"_y + id;
    // An id of "Gain2" gives "parameterGain2", or "parameterGain" in a group. Ids within one group
    // therefore have to differ in more than their trailing digits.
    return inGroup ? key.TrimRightDigits() : key;
}

void YParameterInfo::Store(YXMLItem& item, bool inGroup) const {
    const YString key = GetKey(inGroup);
    if (range.type == Text)
        item.SetAttribute(key, text);
    else if (range.type == Continuous)
        item.SetAttributeDouble(key, Setting());
    else if (range.type == Enumeration)
        item.SetAttribute(key + u"Enum"_y, range.items[size_t(Setting())]);
    else if (range.HasNumber())
        item.SetAttributeInt(key, int(Setting()));
}

void YParameterInfo::Load(const YXMLItem& item, bool inGroup) {
    const YString key = GetKey(inGroup);
    const YString* stored = item.FindAttribute(key);
    // The item's text wins over a number under the plain key, which is still read for an
    // enumeration when the text is absent. An unknown text gives the default, as does a number
    // missing altogether.
    const YString* itemText = range.type == Enumeration ? item.FindAttribute(key + u"Enum"_y) : nullptr;
    if (range.type == Text)
        text = stored ? *stored : YString();
    else if (itemText)
        Set(FindKeyword(range.items, *itemText).value_or(int(range.defaultValue)));
    else if (!stored)
        Set(range.defaultValue);
    else if (range.type == Continuous)
        Set(stored->ToDouble());
    else if (range.type == Switch || range.type == Group)
        Set(stored->ToInteger() != 0);
    else
        Set(double(stored->ToInteger()));
}

void YParameterInfo::StoreAs(const YStoreContext& context, const YString& key, double omitted) {
    const auto store = [&]<class T>(T value) {
        // `omitted` is converted to the stored type, so for a parameter that is not continuous 0.5
        // becomes 0. Any nonzero number loads as on for switches and groups.
        context.Store(key, value, T(omitted));
        if (context.IsLoading())
            Set(range.type == Switch || range.type == Group ? value != 0 : double(value));
    };
    if (range.type == Continuous)
        store(Setting());
    else
        store(int64_t(Setting()));
}
