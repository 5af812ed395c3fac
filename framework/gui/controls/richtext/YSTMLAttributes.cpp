/*
 * Converts the text of attributes to typed values, and leaves the field alone when the lookup
 * finds nothing. The overload for sizes also picks the kind of size from the text.
 */
#include "gui/controls/richtext/YSTMLAttributes.h"

#include "gui/controls/YControlIds.h"
#include "gui/controls/richtext/YSTMLItem.h"

void YSTMLAttributes::Read(const YString& name, int& field) const {
    if (const YString* text = Find(name))
        field = int(std::clamp<int64_t>(text->ToInteger(), INT16_MIN, INT16_MAX));
}

void YSTMLAttributes::Read(const YString& name, bool& field) const {
    if (const YString* text = Find(name))
        field = text->ToInteger() != 0;
}

void YSTMLAttributes::Read(const YString& name, uint8_t& field, int base) const {
    // The cast keeps the low 8 bits: in base 16, "80" gives 128 and "1FF" gives 255.
    if (const YString* text = Find(name))
        field = uint8_t(text->ToInteger(base));
}

void YSTMLAttributes::Read(const YString& name, double& field) const {
    if (const YString* text = Find(name))
        field = text->ToDouble();
}

void YSTMLAttributes::Read(const YString& name, YColor& field) const {
    if (const YString* text = Find(name))
        field = YColor::FromHexString(*text);
}

void YSTMLAttributes::Read(const YString& name, YSTMLSize& field) const {
    const YString* text = Find(name);
    if (!text)
        return;
    // Clears what an earlier read or a default left behind, since only one of value and metric is
    // set below.
    field = {};
    // Only a leading digit makes a number, so "-5" is looked up as a metric's name.
    if (text->Left(1).IsDigits()) {
        field.kind = text->Find(u'%') >= 0 ? YSTMLSize::Kind::Percent : YSTMLSize::Kind::Pixels;
        Read(name, field.value);
    } else {
        field.kind = YSTMLSize::Kind::Metric;
        field.metric = kStdSizes.Parse(*text);
    }
}
