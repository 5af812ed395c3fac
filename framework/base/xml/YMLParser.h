#pragma once

#include "base/xml/YAttribute.h"

class YTextScanner;

/// A forgiving tokenizer of XML-like mark-up, behind both XML documents and rich text. It skips comments and
/// declarations, collapses white space in text, takes values quoted or bare, and does not match tags with each other.
class YMLParser {
public:
    virtual ~YMLParser() = default;

    /// False when the text ended before any mark-up. Malformed mark-up throws with YErrorCode::StreamIO.
    bool Parse(YTextScanner& scanner);
    bool Parse(const YString& text);

protected:
    YMLParser() = default;
    YMLParser(const YMLParser&) = default;
    YMLParser& operator=(const YMLParser&) = default;

    /// An empty-element tag comes as a start and then an end. The handler may take the attributes.
    /// Both handlers return true to stop the parse.
    virtual bool OnTag(const YString& name, YAttributeList& attributes, bool end) = 0;
    /// A run of text that is not empty, with its entities decoded.
    virtual bool OnText(const YString& text) = 0;

    [[noreturn]] static void ThrowInvalidContents(const char* reason);

private:
    enum class TagEnd { Open, Slash, QuestionMark };

    static TagEnd ParseAttributes(YTextScanner& scanner, std::vector<YAttribute>& pairs);
    bool ParseEndTag(YTextScanner& scanner);
    bool ParseStartTag(YTextScanner& scanner);
    void ParseDeclaration(YTextScanner& scanner);
};
