#include "base/xml/YXMLEntityCodec.h"

#include <algorithm>

namespace {

struct Entity {
    char16_t character;
    std::u16string_view name;
};

constexpr Entity kEntities[] = {{u'&', u"amp"},  {u'<', u"lt"},   {u'>', u"gt"},  {u'\'', u"apos"},
                                {u'"', u"quot"}, {u'\n', u"#10"}, {u'\r', u"#13"}};

/// XML 1.0 has no way to write the others.
bool IsXMLCharacter(char16_t unit) {
    return (unit >= u' ' && unit < 0xFFFE) || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

bool IsXMLCodePoint(uint32_t code) {
    return code == u'\t' || code == u'\n' || code == u'\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// A whole character reference at the start of `text`, after its "&": "#345;" or "#x159;". Answers how many units it
/// takes, or 0 when it is not one, or names no character that XML allows.
size_t ReadCharacterReference(std::u16string_view text, YString& result) {
    constexpr size_t kLongest = 8;
    const bool hexadecimal = text.size() > 1 && (text[1] == u'x' || text[1] == u'X');
    const size_t start = hexadecimal ? 2 : 1;
    if (text.empty() || text[0] != u'#')
        return 0;
    uint32_t code = 0;
    size_t end = start;
    for (; end < text.size() && end - start < kLongest; ++end) {
        const char16_t unit = text[end];
        int digit = -1;
        if (unit >= u'0' && unit <= u'9')
            digit = unit - u'0';
        else if (hexadecimal && (unit | 0x20) >= u'a' && (unit | 0x20) <= u'f')
            digit = (unit | 0x20) - u'a' + 10;
        if (digit < 0)
            break;
        code = code * (hexadecimal ? 16 : 10) + uint32_t(digit);
    }
    if (end == start || end >= text.size() || text[end] != u';' || !IsXMLCodePoint(code))
        return 0;
    if (code < 0x10000) {
        result += char16_t(code);
    } else {
        result += char16_t(0xD800 + ((code - 0x10000) >> 10));
        result += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
    return end + 1;
}

} // namespace

YString YXMLEntityCodec::Decode(const YString& text) {
    if (text.Find(u'&') < 0)
        return text;

    YString result;
    std::u16string_view rest = text.View();
    for (size_t mark = 0; (mark = rest.find(u'&')) != rest.npos;) {
        result.AppendUnits(rest.substr(0, mark));
        rest.remove_prefix(mark + 1);
        if (const size_t length = ReadCharacterReference(rest, result)) {
            rest.remove_prefix(length);
            continue;
        }
        // Numbers are read whole above, or not at all: "#10" must not match "#100;".
        const auto entity = std::ranges::find_if(kEntities, [&](const Entity& candidate) {
            return candidate.name[0] != u'#' &&
                   YString::CompareNoCase(rest.substr(0, candidate.name.size()), candidate.name) == 0;
        });
        if (entity == std::end(kEntities)) {
            result += u'&';
        } else {
            result += entity->character;
            rest.remove_prefix(std::min(entity->name.size() + 1, rest.size()));
        }
    }
    result.AppendUnits(rest);
    return result;
}

YString YXMLEntityCodec::Encode(const YString& text) {
    YString result;
    const char16_t* done = text.begin();
    for (const char16_t& unit : text) {
        const auto entity = std::ranges::find(kEntities, unit, &Entity::character);
        if (entity == std::end(kEntities) && IsXMLCharacter(unit))
            continue;
        result.AppendUnits({done, &unit});
        if (entity == std::end(kEntities))
            result += u' ';
        else
            result.Append(u'&').AppendUnits(entity->name).Append(u';');
        done = &unit + 1;
    }
    return done == text.begin() ? text : result.AppendUnits({done, text.end()});
}
