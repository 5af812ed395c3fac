/*
 * Notification and percent texts shared by the host parameters of generators and envelopes.
 */
#include "plugin/parameters/YSpecialParameter.h"

void YSpecialParameter::NotifyChanged() {
    NeedUpdateEditor();
    if (onChanged)
        onChanged();
}

YString YSpecialParameter::FormatShare(double position, bool bipolar) {
    return FormatPercents(ToShare(position, bipolar));
}

double YSpecialParameter::ParseShare(const YString& text, bool bipolar) {
    // Text that cannot be parsed counts as share 0, which is position 0.5 when bipolar.
    return FromShare(ParsePercents(text).value_or(0), bipolar);
}
