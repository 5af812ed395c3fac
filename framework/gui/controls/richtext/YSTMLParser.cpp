/*
 * Turns a stream of tags and text into nested containers, paragraphs, rows and objects. Style tags
 * work on stacks whose tops form the current style, while paragraph and table tags move the place
 * where new content goes. That place is `container_` together with `paragraph_`, which is reset
 * whenever the container changes and is made again on demand. Tags unknown to all handlers are
 * looked up among the tag sets that the text has defined, and their recorded tags run through the
 * same handlers.
 */
#include "gui/controls/richtext/YSTMLParser.h"

#include "gui/controls/richtext/YSTMLAttributes.h"

namespace {

// Mark-up may come from anyone's presets. Tag sets multiply, and measuring a cell may double the work inside it.
constexpr int kMaximalReplayDepth = 16, kMaximalReplayedTags = 1 << 16;
// List items count too, since they are rows. If each level doubles the work, eight levels multiply
// it by 2^8 = 256.
constexpr size_t kMaximalRowDepth = 8;

constexpr const char* kFontTagNames[] = {"normal", "b", "i", "s", "l1", "l2", "l3", "l4"};
constexpr YEnumNames<YStdFont> kFontTags{kFontTagNames};

constexpr const char* kAlignmentTagNames[] = {"left", "center", "right", "justify"};
constexpr YEnumNames<YTextFlags> kAlignmentTags{kAlignmentTagNames};

constexpr const char* kColorTagNames[] = {"cd", "clight", "cdark", "cred", "cgreen", "cblue"};
// Parallel to the names above: "cred" is at index 3, and so is its colour. A new tag needs an
// entry at the same place in both.
constexpr YStdColor kTagColors[] = {YStdColor::Text, YStdColor::Light, YStdColor::Dark,
                                    YStdColor::Red,  YStdColor::Green, YStdColor::Blue};

// A closing tag removes the latest entry without checking which tag made it: after "b" and "i",
// closing "b" takes away the italics. With nothing open it has no effect.
template <class Value>
void PushOrPop(std::vector<Value>& stack, Value value, bool pop) {
    if (!pop)
        stack.push_back(value);
    else if (!stack.empty())
        stack.pop_back();
}

template <class Value>
std::optional<Value> GetTop(const std::vector<Value>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

} // namespace

YSTMLParser::YSTMLParser(YSTMLContainer& document, bool singleLine)
    : document_(document), container_(&document), singleLine_(singleLine) {}

bool YSTMLParser::OnText(const YString& text) {
    // Between the cells of a row there is no container, and the text is dropped.
    if (container_)
        GetParagraph().AppendText(text);
    return false;
}

bool YSTMLParser::OnTag(const YString& name, YAttributeList& attributes, bool end) {
    Tag tag{name, attributes, end};
    if (name.EqualsNoCase(u"tagset"_y)) {
        // Until the closing tag, other tags are only stored and have no effect. Since "tagset"
        // itself is caught here, it never gets into a set, and replaying cannot change the list of
        // sets.
        recording_ = !end;
        if (recording_)
            tagSets_.push_back({attributes.Get(u"name"_y), {}});
    } else if (recording_) {
        // There is a last set, as recording starts only together with adding one.
        tagSets_.back().tags.push_back(std::move(tag));
    } else {
        HandleTag(tag);
    }
    return false;
}

void YSTMLParser::HandleTag(const Tag& tag) {
    // The order matters: built-in tags come first, so a tag set with the name of one of them is
    // never reached.
    if (!HandleStyleTag(tag) && !HandleParagraphTag(tag) && !HandleTableTag(tag) && !HandleObjectTag(tag))
        Replay(tag);
}

bool YSTMLParser::HandleStyleTag(const Tag& tag) {
    if (const auto font = kFontTags.Find(tag.name)) {
        PushOrPop(fonts_, *font, tag.end);
    } else if (const auto color = FindKeyword(kColorTagNames, tag.name)) {
        PushOrPop(colors_, kTagColors[*color], tag.end);
    } else if (tag.name.EqualsNoCase(u"ci"_y)) {
        // Counted, not switched, so that closing an inner "ci" leaves the outer one in force.
        inverseDepth_ += tag.end ? -1 : 1;
    } else if (tag.name.EqualsNoCase(u"alpha"_y)) {
        uint8_t alpha = 255;
        YSTMLAttributes(tag.attributes).Read(u"value"_y, alpha, 10);
        PushOrPop(alphas_, alpha, tag.end);
    } else {
        return false;
    }
    // Without an open paragraph nothing needs to be told, because GetParagraph hands the current
    // style to the next one it makes.
    if (paragraph_)
        paragraph_->SetStyle(GetStyle());
    return true;
}

bool YSTMLParser::HandleParagraphTag(const Tag& tag) {
    const std::optional<YTextFlags> alignment = kAlignmentTags.Find(tag.name);
    if (!alignment && !tag.name.EqualsNoCase(u"p"_y))
        return false;
    // Both the opening and the closing tag end the paragraph, so text after a closing "p" starts a
    // new one.
    paragraph_ = nullptr;
    if (tag.end)
        return true;
    // An alignment outlasts its element.
    alignment_ = alignment.value_or(alignment_);
    // Makes the paragraph at once, before any text, so an empty one still takes up a line.
    if (container_)
        GetParagraph().Load(YSTMLAttributes(tag.attributes));
    return true;
}

bool YSTMLParser::HandleTableTag(const Tag& tag) {
    const YSTMLAttributes attributes(tag.attributes);
    const bool isListItem = tag.name.EqualsNoCase(u"li"_y);
    if (isListItem || tag.name.EqualsNoCase(u"tr"_y)) {
        if (tag.end)
            CloseRow();
        else if (container_ && isListItem)
            OpenListItem(attributes);
        else if (container_)
            OpenRow(std::make_unique<YSTMLTableRow>(attributes));
        return true;
    }
    if (!tag.name.EqualsNoCase(u"td"_y))
        return false;
    // A "td" outside any row is ignored. Opening one leads into a new cell of the innermost row;
    // closing it leaves no container until the next cell or the end of the row.
    if (!rows_.empty())
        Enter(tag.end ? nullptr : &rows_.back()->Add(std::make_unique<YSTMLTableCell>(attributes)));
    return true;
}

bool YSTMLParser::HandleObjectTag(const Tag& tag) {
    enum class Object { Image, Line, Rectangle, Indicator };
    static constexpr const char* kNames[] = {"img", "hline", "rectangle", "indicator"};
    const std::optional<Object> object = YEnumNames<Object>(kNames).Find(tag.name);
    // A closing tag, or an object between cells, does nothing but still counts as handled, which
    // keeps it from being looked up as a tag set.
    if (!object || tag.end || !container_)
        return object.has_value();

    const YSTMLAttributes attributes(tag.attributes);
    switch (*object) {
    case Object::Image: GetParagraph().AppendObject(std::make_unique<YSTMLImage>(attributes)); break;
    case Object::Line:
        container_->Add(std::make_unique<YSTMLLine>(attributes));
        // Without this, text after the line would be added to the paragraph above it.
        paragraph_ = nullptr;
        break;
    case Object::Rectangle: container_->Add(std::make_unique<YSTMLRectangle>(attributes)); break;
    case Object::Indicator: container_->Add(std::make_unique<YSTMLIndicator>(attributes)); break;
    }
    return true;
}

void YSTMLParser::Replay(const Tag& tag) {
    if (replayDepth_ == kMaximalReplayDepth)
        return;
    ++replayDepth_;
    for (TagSet& set : tagSets_) {
        // A set that is already running is skipped, so one that contains its own name does not
        // call itself. Sets that share a name all run, in the order of their definition.
        if (set.replaying || !set.name.EqualsNoCase(tag.name))
            continue;
        set.replaying = true;
        const size_t count = set.tags.size();
        // The count is never reset, so it limits the whole text and not a single tag. Five levels
        // of sets with ten tags each would come to more than 100,000 and are stopped at 65,536.
        for (size_t step = 0; step < count && replayedCount_ < kMaximalReplayedTags; ++step) {
            ++replayedCount_;
            // Closing undoes what opening began, innermost first.
            const Tag& recorded = set.tags[tag.end ? count - 1 - step : step];
            // Opening replays everything as recorded. Closing only closes what the set opened: for
            // a set of "b" and "cred" it closes "cred", then "b", and skips recorded closing tags.
            if (!tag.end)
                HandleTag(recorded);
            else if (!recorded.end)
                HandleTag({recorded.name, {}, true});
        }
        set.replaying = false;
    }
    --replayDepth_;
}

YSTMLTextStyle YSTMLParser::GetStyle() const {
    return {GetTop(fonts_), GetTop(colors_), GetTop(alphas_).value_or(255), inverseDepth_ > 0};
}

YSTMLParagraph& YSTMLParser::GetParagraph() {
    if (!paragraph_) {
        const YTextFlags flags = singleLine_ ? alignment_ | YTextFlags::SingleLine : alignment_;
        paragraph_ = &container_->Add(std::make_unique<YSTMLParagraph>(flags, GetStyle()));
    }
    return *paragraph_;
}

void YSTMLParser::Enter(YSTMLContainer* container) {
    container_ = container;
    // Otherwise text would still go to a paragraph of the container just left.
    paragraph_ = nullptr;
}

YSTMLTableRow& YSTMLParser::OpenRow(std::unique_ptr<YSTMLTableRow> row) {
    // Too deep a row follows the one that it would lie in, and loses nothing.
    if (rows_.size() == kMaximalRowDepth)
        CloseRow();
    // The container owns the row, and `rows_` only points to it. The pointer stays valid as more
    // items are added, because each item is allocated on its own.
    rows_.push_back(&container_->Add(std::move(row)));
    // A row takes no content directly, so nothing is accepted until a cell is opened.
    Enter(nullptr);
    return *rows_.back();
}

void YSTMLParser::CloseRow() {
    if (!rows_.empty())
        rows_.pop_back();
    // Goes back to the cell that the closed row lies in, which is the last one of the row around
    // it, or to the document.
    Enter(rows_.empty() ? &document_ : rows_.back()->GetLastCell());
}

void YSTMLParser::OpenListItem(const YSTMLAttributes& attributes) {
    int size = 2;
    attributes.Read(u"size"_y, size);
    // Any size other than 1 and 2 gives the third bullet.
    const YStdIcon bullet = size == 1 ? YStdIcon::Bullet1 : size == 2 ? YStdIcon::Bullet2 : YStdIcon::Bullet3;
    YSTMLTableRow& row = OpenRow(std::make_unique<YSTMLTableRow>());
    row.Add(std::make_unique<YSTMLTableCell>(YVerticalObjectLayout::Center)).Add(std::make_unique<YSTMLImage>(bullet));
    // The text goes into a second cell beside the bullet. Another "li" before the closing tag
    // becomes a row inside this cell.
    Enter(&row.Add(std::make_unique<YSTMLTableCell>()));
}
