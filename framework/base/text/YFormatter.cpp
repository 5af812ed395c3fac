/*
 * Fills numbered placeholders in two phases. The constructor separates the format into its literal
 * text and a list of slots, each with a position in that text. Every `<<` then converts one
 * argument at once, by the options of its slot, and `GetText` weaves the pieces together.
 */
#include "base/text/YFormatter.h"

#include "base/text/YFormatReader.h"
#include "base/text/YNumberText.h"

#include <algorithm>

/// The slots are kept in the order of their places in the text.
struct YFormatter::Slot {
    int argument;
    /// In the literal text.
    int position = 0;
    YFormatOptions options{};
    YString text{};

    YString GetSign(bool positive) const { return options.plus && positive ? u"+"_y : YString(); }
    int GetBase() const { return options.hexadecimal ? 16 : 10; }
};

YFormatter::YFormatter(const YString& format) {
    literal_.Reserve(format.GetLength());
    for (YFormatReader reader(format); !reader.IsEnd();) {
        if (!reader.IsAtPlaceholder()) {
            literal_ += reader.ReadLiteral();
            continue;
        }
        const int argument = reader.ReadIndex();
        const auto earlier = std::ranges::find(slots_, argument, &Slot::argument);
        // Moving a repeated index to the back keeps the slots sorted by position, which `GetText`
        // needs. "{0} {1} {0}" leaves the slots 1 and 0, at positions 1 and 2. The slot keeps
        // earlier options that the later place does not override.
        if (earlier == slots_.end())
            slots_.push_back({argument});
        else
            std::rotate(earlier, earlier + 1, slots_.end());
        slots_.back().position = literal_.GetLength();
        reader.ReadOptions(slots_.back().options);
    }
}

// Defined here because destroying the vector needs the complete `Slot`.
YFormatter::~YFormatter() = default;

YFormatter::Slot* YFormatter::TakeNextSlot() {
    // The number advances even when no slot wants the argument, so the following arguments keep
    // their indexes.
    const auto slot = std::ranges::find(slots_, nextArgument_++, &Slot::argument);
    return slot == slots_.end() ? nullptr : &*slot;
}

YFormatter& YFormatter::operator<<(const YString& text) {
    if (Slot* slot = TakeNextSlot())
        slot->text = text;
    return *this;
}

YFormatter& YFormatter::operator<<(double value) {
    if (Slot* slot = TakeNextSlot())
        slot->text = slot->GetSign(value > 1e-20) + FormatFloat(value, slot->options.precision);
    return *this;
}

// Values from 0 up go the unsigned way, where "+" is handled; negative ones bring their own sign.
YFormatter& YFormatter::InsertSigned(int64_t value) {
    if (value >= 0)
        return InsertUnsigned(uint64_t(value));
    if (Slot* slot = TakeNextSlot())
        slot->text = FormatInteger(value, slot->GetBase(), slot->options.width, slot->options.pad);
    return *this;
}

// Zero gets no plus. The sign stands before the padding and does not count towards the width: 7
// with "+" and "03" gives "+007".
YFormatter& YFormatter::InsertUnsigned(uint64_t value) {
    if (Slot* slot = TakeNextSlot())
        slot->text =
            slot->GetSign(value > 0) + FormatNumber(value, slot->GetBase(), slot->options.width, slot->options.pad);
    return *this;
}

YString YFormatter::GetText() const {
    YString text;
    int done = 0;
    for (const Slot& slot : slots_) {
        // The positions never decrease, so the length of this literal piece cannot be negative. A
        // slot that got no argument adds nothing.
        text.AppendUnits(literal_.View().substr(size_t(done), size_t(slot.position - done))).Append(slot.text);
        done = slot.position;
    }
    text.AppendUnits(literal_.View().substr(size_t(done)));
    return text;
}
