#pragma once

#include "base/xml/YMLParser.h"
#include "gui/controls/richtext/YSTMLParagraph.h"
#include "gui/controls/richtext/YSTMLTable.h"

/// Builds the items of one rich text into a container.
class YSTMLParser final : public YMLParser {
public:
    YSTMLParser(YSTMLContainer& document, bool singleLine);

private:
    struct Tag {
        YString name;
        YAttributeList attributes;
        bool end = false;
    };

    /// A tag defined by the text itself, as short for several others.
    struct TagSet {
        YString name;
        std::vector<Tag> tags;
        bool replaying = false;
    };

    bool OnTag(const YString& name, YAttributeList& attributes, bool end) override;
    bool OnText(const YString& text) override;

    void HandleTag(const Tag& tag);
    // Each answers whether the tag was one of its own.
    bool HandleStyleTag(const Tag& tag);
    bool HandleParagraphTag(const Tag& tag);
    bool HandleTableTag(const Tag& tag);
    bool HandleObjectTag(const Tag& tag);
    void Replay(const Tag& tag);

    YSTMLTextStyle GetStyle() const;
    /// The open paragraph, or a new one. There must be a container.
    YSTMLParagraph& GetParagraph();
    void Enter(YSTMLContainer* container);
    YSTMLTableRow& OpenRow(std::unique_ptr<YSTMLTableRow> row);
    void CloseRow();
    void OpenListItem(const YSTMLAttributes& attributes);

    YSTMLContainer& document_;
    YSTMLContainer* container_; ///< Null inside a row but outside its cells, where text is dropped.
    YSTMLParagraph* paragraph_ = nullptr;
    std::vector<YSTMLTableRow*> rows_;
    std::vector<YStdFont> fonts_;
    std::vector<YStdColor> colors_;
    std::vector<uint8_t> alphas_;
    int inverseDepth_ = 0;
    YTextFlags alignment_ = YTextFlags::Justify;
    bool singleLine_;
    std::vector<TagSet> tagSets_;
    bool recording_ = false;
    int replayDepth_ = 0, replayedCount_ = 0;
};
