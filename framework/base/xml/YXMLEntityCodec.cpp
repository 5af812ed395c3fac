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

} // namespace

YString YXMLEntityCodec::Decode(const YString& text) {
    if (text.Find(u'&') < 0)
        return text;

    YString result;
    std::u16string_view rest = text.View();
    for (size_t mark = 0; (mark = rest.find(u'&')) != rest.npos;) {
        result.AppendUnits(rest.substr(0, mark));
        rest.remove_prefix(mark + 1);
        const auto entity = std::ranges::find_if(kEntities, [&](const Entity& candidate) {
            return YString::CompareNoCase(rest.substr(0, candidate.name.size()), candidate.name) == 0;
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
