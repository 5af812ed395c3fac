#include "base/xml/YMLParser.h"

#include "base/YException.h"
#include "base/text/YTextReader.h"
#include "base/text/YTextScanner.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLEntityCodec.h"

namespace {

constexpr size_t kMaximumAttributes = 1 << 20;

/// Standard libraries quote the name with apostrophes, which reach us with the "?" that follows, and write a document
/// in plain ASCII with every other character as a reference: as UTF-8, it reads the same.
YString NameEncoding(const YString& declared) {
    std::u16string_view name = declared.View();
    if (name.ends_with(u'?'))
        name.remove_suffix(1);
    if (name.size() >= 2 && name.front() == u'\'' && name.back() == u'\'')
        name = name.substr(1, name.size() - 2);
    const YString result(name);
    return result.EqualsNoCase(u"us-ascii"_y) || result.EqualsNoCase(u"ascii"_y) ? u"utf-8"_y : result;
}

} // namespace

bool YMLParser::Parse(const YString& text) {
    YTextScanner scanner(text);
    return Parse(scanner);
}

bool YMLParser::Parse(YTextScanner& scanner) {
    scanner.SetCharClasses(nullptr, "<>\"/!=");
    for (bool sawMarkUp = false;; sawMarkUp = true) {
        const YString text = YXMLEntityCodec::Decode(scanner.ReadUntilWord(u'<'));
        if ((!text.IsEmpty() && OnText(text)) || scanner.IsEnd())
            return sawMarkUp;

        const char16_t symbol = scanner.NextSymbol();
        if (symbol == u'!')
            ParseDeclaration(scanner);
        else if ((symbol == u'/' && ParseEndTag(scanner)) || (symbol == 0 && ParseStartTag(scanner)))
            return true;
    }
}

void YMLParser::ThrowInvalidContents(const char* reason) {
    throw YException(TranslateString("Invalid file contents. ") + TranslateString(reason), YErrorCode::StreamIO);
}

bool YMLParser::ParseEndTag(YTextScanner& scanner) {
    const YString name = scanner.NextToken();
    if (scanner.NextSymbol() != u'>')
        ThrowInvalidContents("Invalid closing element syntax.");
    YAttributeList none;
    return OnTag(name, none, true);
}

bool YMLParser::ParseStartTag(YTextScanner& scanner) {
    const YString name = scanner.NextToken();
    if (name.IsEmpty())
        ThrowInvalidContents("No element name found.");

    std::vector<YAttribute> pairs;
    const TagEnd end = ParseAttributes(scanner, pairs);
    YAttributeList attributes(std::move(pairs));
    if (end == TagEnd::Slash && OnTag(name, attributes, false))
        return true;
    if (name[0] != u'?')
        return OnTag(name, attributes, end != TagEnd::Open);

    if (const YString* encoding = attributes.Find(u"encoding"_y); encoding && scanner.GetSource())
        scanner.GetSource()->SetCodec(YEncoding::GetCodec(NameEncoding(*encoding)));
    return false;
}

YMLParser::TagEnd YMLParser::ParseAttributes(YTextScanner& scanner, std::vector<YAttribute>& pairs) {
    const auto expect = [&](char16_t symbol, const char* reason) {
        if (scanner.NextSymbol() != symbol)
            ThrowInvalidContents(reason);
    };
    while (pairs.size() < kMaximumAttributes) {
        switch (scanner.NextSymbol()) {
        case 0: break;
        case u'>': return TagEnd::Open;
        case u'/': expect(u'>', "Invalid element finishing sequence."); return TagEnd::Slash;
        default: ThrowInvalidContents("Special character found where attribute expected.");
        }

        YString name = scanner.NextToken();
        if (name == u"?"_y) {
            expect(u'>', "Invalid special element sequence.");
            return TagEnd::QuestionMark;
        }
        expect(u'=', "Invalid character found where attribute expected.");
        const YString value = scanner.NextSymbol() == u'"' ? scanner.ReadUntil(u'"', false) : scanner.NextToken();
        pairs.push_back({std::move(name), YXMLEntityCodec::Decode(value)});
    }
    ThrowInvalidContents("The element has too many attributes.");
}

void YMLParser::ParseDeclaration(YTextScanner& scanner) {
    switch (scanner.NextNonBlank()) {
    case u'-': scanner.ReadUntilString(u"-->"_y); break;
    case u'[': {
        const YString section = scanner.ReadUntilWord(u'[');
        const YString content = scanner.ReadUntilString(u"]]>"_y).Trimmed();
        if (section.EqualsNoCase(u"CDATA"_y) && !content.IsEmpty())
            OnText(content);
        break;
    }
    default: scanner.ReadUntil(u'>', true);
    }
}
