/*
 * Keeps a tree of XML elements in which each item owns its sub-items and each sub-item points back
 * through parent_ and index_. Code that inserts, removes, sorts or takes over sub-items then calls
 * AdoptSubItems from the first position that changed, since sibling lookup and removal rely on
 * index_. HasAttribute and HasSubItem leave what they found in two mutable caches for
 * GetCachedAttribute and GetCachedSubItem, so edits must reset or recompute those. RandomMix is
 * built on the same edits and merges another tree under a fixed order of random draws.
 */
#include "base/xml/YXMLItem.h"

#include "base/YRandom.h"
#include "base/text/YFormatter.h"
#include "base/text/YNumberText.h"

YXMLItem::YXMLItem(YString name, YString text) : name_(std::move(name)), text_(std::move(text)) {}

// The new sub-items do not point here until AdoptSubItems links them. The parent, the attached
// object and both caches keep their defaults.
YXMLItem::YXMLItem(const YXMLItem& source) : name_(source.name_), text_(source.text_), attributes_(source.attributes_) {
    subItems_.CopyFrom(source.subItems_);
    AdoptSubItems(0);
}

YXMLItem::YXMLItem(YXMLItem&& source) noexcept {
    *this = std::move(source);
}

// Copying comes first, so the source may be this item, its ancestor or its descendant, and a copy
// that throws leaves this item unchanged.
YXMLItem& YXMLItem::operator=(const YXMLItem& source) {
    YXMLItem copy(source);
    // The move below overwrites attached_ with the copy's, so our own object travels through the
    // copy to survive.
    copy.attached_ = std::move(attached_);
    return *this = std::move(copy);
}

// Leaves parent_ and index_ alone, because the item stays where it is in its own tree.
YXMLItem& YXMLItem::operator=(YXMLItem&& source) noexcept {
    if (&source == this)
        return *this;
    const YList<YXMLItem> former = std::move(subItems_); // The source may be among them.
    name_ = std::move(source.name_);
    text_ = std::move(source.text_);
    attached_ = std::move(source.attached_);
    subItems_ = std::move(source.subItems_);
    SetAttributes(std::move(source.attributes_));
    // The sub-items taken over still name the source as their parent.
    AdoptSubItems(0);
    cachedSubItem_ = nullptr;
    // Also resets the source's caches, which would otherwise refer to content that has left it.
    source.Clear();
    return *this;
}

YXMLItem::~YXMLItem() = default;

// The copies are finished before the list grows, so the source may be this item: two sub-items
// become four, without end otherwise. Only those from the old count on need linking.
void YXMLItem::AssignChildren(const YXMLItem& source) {
    YList<YXMLItem> copies;
    copies.CopyFrom(source.subItems_);
    const int first = subItems_.GetCount();
    copies.MoveTo(subItems_);
    AdoptSubItems(first);
}

void YXMLItem::Clear() {
    text_.Clear();
    SetAttributes({});
    ClearChildren();
}

// Sub-items are compared by content and in order; parents, attached objects and caches do not
// count.
bool YXMLItem::operator==(const YXMLItem& other) const {
    return name_ == other.name_ && text_ == other.text_ && attributes_ == other.attributes_ &&
           std::equal(subItems_.begin(), subItems_.end(), other.subItems_.begin(), other.subItems_.end(),
                      [](const YXMLItem* a, const YXMLItem* b) { return *a == *b; });
}

// Climbs to the root on each call, so the cost grows with the depth.
int YXMLItem::GetDepth() const {
    return parent_ ? parent_->GetDepth() + 1 : 0;
}

// GetNext and GetPrevious may ask for one past the end or for -1; both give null, as does a root.
YXMLItem* YXMLItem::GetSibling(int index) const {
    return parent_ && parent_->subItems_.IsValidIndex(index) ? parent_->subItems_[index] : nullptr;
}

// Items before the first position must already have the right parent and index.
void YXMLItem::AdoptSubItems(int first) {
    for (int i = first; i < subItems_.GetCount(); ++i) {
        subItems_[i]->parent_ = this;
        subItems_[i]->index_ = i;
    }
}

void YXMLItem::SetAttributes(YAttributeList attributes) {
    attributes_ = std::move(attributes);
    // The cache is a position in the old list and means nothing in the new one.
    cachedAttribute_ = -1;
}

// A miss stores a negative index too, so GetCachedAttribute throws instead of returning an earlier
// hit.
bool YXMLItem::HasAttribute(const YString& name) const {
    const int index = attributes_.FindIndex(name);
    cachedAttribute_ = index;
    return index >= 0;
}

YString YXMLItem::GetCachedAttribute() const {
    // Read once, so that the check and the access use the same index even when another thread
    // calls HasAttribute in between.
    const int index = cachedAttribute_;
    if (index < 0)
        throw YException("There is no attribute in the cache. Previous call to HasAttribute probably did not succeed.");
    return attributes_[index].value;
}

YString YXMLItem::GetAttribute(const YString& name, const YString& defaultValue) const {
    return attributes_.Get(name, defaultValue);
}

// The default stands in only for a missing attribute; a present one goes through ToInteger,
// whatever its text.
int YXMLItem::GetAttributeInt(const YString& name, int defaultValue) const {
    const YString* value = FindAttribute(name);
    return value ? int(value->ToInteger()) : defaultValue;
}

double YXMLItem::GetAttributeDouble(const YString& name, double defaultValue) const {
    const YString* value = FindAttribute(name);
    return value ? value->ToDouble() : defaultValue;
}

YString YXMLItem::GetRequiredAttribute(const YString& name) const {
    if (const YString* value = FindAttribute(name))
        return *value;
    throw YException(FormatTranslated("Could not find required attribute ({0}).", name));
}

template <class Edit>
void YXMLItem::EditAttributes(Edit edit) {
    // The cache holds an index, so the name is noted before the edit and looked up again after it.
    // If "b" is cached at 0 and "A" is inserted before it, the cache moves to 1; if "b" is
    // removed, it turns negative.
    const int index = cachedAttribute_;
    if (index < 0)
        return edit();
    const YString cachedName = attributes_[index].name;
    edit();
    cachedAttribute_ = attributes_.FindIndex(cachedName);
}

void YXMLItem::SetAttribute(const YString& name, const YString& value) {
    EditAttributes([&] { attributes_.Set(name, value); });
}

void YXMLItem::RemoveAttribute(const YString& name) {
    EditAttributes([&] { attributes_.Remove(name); });
}

void YXMLItem::SetAttributeInt64(const YString& name, int64_t value) {
    SetAttribute(name, YString::FromInteger(value));
}

// Kept apart from the signed version, where a value above INT64_MAX would come out negative.
void YXMLItem::SetAttributeUInt64(const YString& name, uint64_t value) {
    SetAttribute(name, YString::FromUnsigned(value));
}

void YXMLItem::SetAttributeFloat(const YString& name, float value) {
    SetAttribute(name, FormatFloat(value, 6));
}

void YXMLItem::SetAttributeDouble(const YString& name, double value) {
    SetAttribute(name, FormatFloat(value, 12));
}

std::vector<YXMLItem*> YXMLItem::GetSubItems(const YString& name) const {
    std::vector<YXMLItem*> items;
    for (YXMLItem* item : subItems_)
        if (item->name_.EqualsNoCase(name))
            items.push_back(item);
    return items;
}

YXMLItem* YXMLItem::FindSubItem(const YString& name) const {
    for (YXMLItem* item : subItems_)
        if (item->name_.EqualsNoCase(name))
            return item;
    return nullptr;
}

bool YXMLItem::HasSubItem(const YString& name) const {
    return (cachedSubItem_ = FindSubItem(name)) != nullptr;
}

YXMLItem& YXMLItem::GetCachedSubItem() const {
    if (YXMLItem* item = cachedSubItem_)
        return *item;
    throw YException("There is no subitem in the cache. Previous call to HasSubItem probably did not succeed.");
}

// HasAttribute must succeed before FindAttribute is dereferenced. It also overwrites the attribute
// cache of each item of that name it tests.
YXMLItem* YXMLItem::FindSubItemWithAttribute(const YString& name, const YString& attribute,
                                             const YString& value) const {
    for (YXMLItem* item : subItems_)
        if (item->name_.EqualsNoCase(name) && item->HasAttribute(attribute) &&
            item->FindAttribute(attribute)->EqualsNoCase(value))
            return item;
    return nullptr;
}

YXMLItem& YXMLItem::GetRequiredSubItem(const YString& name) const {
    if (YXMLItem* item = FindSubItem(name))
        return *item;
    throw YException(FormatTranslated("Could not find required subitem ({0}).", name));
}

// An existing item keeps its spelling: asking for "A" returns an "a".
YXMLItem& YXMLItem::GetOrCreateSubItem(const YString& name) {
    YXMLItem* item = FindSubItem(name);
    return item ? *item : AddSubItem(name);
}

YXMLItem& YXMLItem::AddSubItem(YString name, YString text) {
    return AddSubItem(std::make_unique<YXMLItem>(std::move(name), std::move(text)));
}

YXMLItem& YXMLItem::InsertSubItem(int index, std::unique_ptr<YXMLItem> item) {
    // Insert returns the position really used, which differs from the one asked for when that was
    // out of range.
    index = subItems_.Insert(index, std::move(item));
    AdoptSubItems(index);
    return *subItems_[index];
}

std::unique_ptr<YXMLItem> YXMLItem::RemoveSubItem(const YXMLItem& item) {
    // Proves that index_ is a position in this list before it is used for the removal.
    if (item.parent_ != this)
        ThrowIndexOutOfRange();
    if (cachedSubItem_ == &item)
        cachedSubItem_ = nullptr;
    auto removed = subItems_.RemoveAt(item.index_);
    // The old position tells where renumbering starts, and the removed item becomes a root with
    // index 0.
    AdoptSubItems(std::exchange(removed->index_, 0));
    removed->parent_ = nullptr;
    return removed;
}

// Works on a snapshot, since each removal changes the list. Going backwards leaves fewer followers
// to renumber: with matches at 0, 2 and 3 among five items, 4 in all instead of 7.
void YXMLItem::RemoveChildrenNamed(const YString& name) {
    const auto items = GetSubItems(name);
    std::for_each(items.rbegin(), items.rend(), [this](const YXMLItem* item) { RemoveSubItem(*item); });
}

void YXMLItem::ClearChildren() {
    cachedSubItem_ = nullptr;
    subItems_.DeleteAll();
}

void YXMLItem::SortSubItems(const std::function<bool(const YXMLItem&, const YXMLItem&)>& less) {
    subItems_.Sort(less);
    AdoptSubItems(0);
}

uint32_t YXMLItem::RandomMix(YXMLItem& source, bool recursive) {
    return RandomMix(source, recursive, YRandom::GetGlobal());
}

// The order and number of draws are part of the result: the same state and trees give the same
// mix, so an added, dropped or moved draw changes it. Items without a namesake draw nothing.
uint32_t YXMLItem::RandomMix(YXMLItem& source, bool recursive, YRandom& random) {
    if (random.NextBool())
        text_ = source.text_;

    for (YXMLItem* item : subItems_) {
        YXMLItem* namesake = source.FindSubItem(item->name_);
        if (!namesake)
            continue;
        // One in eight is kept and one in eight replaced; the others are mixed.
        const int choice = random.Next() % 8;
        // 0 keeps the item, 1 replaces it, and 2 to 7 mix it. Without recursion 2 to 7 keep it as
        // well, but the draw is still made.
        if (choice == 1)
            item->Assign(*namesake);
        else if (choice > 1 && recursive)
            item->RandomMix(*namesake, true, random);
        // A second item of this name now pairs with the source's next one, and the loop below
        // meets only sub-items without a partner.
        source.RemoveSubItem(*namesake);
    }

    // Name, text and attributes are copied, but not the sub-items below; the source keeps its
    // item.
    for (const YXMLItem* item : source.subItems_)
        if (random.NextBool())
            AddSubItem(item->name_, item->text_).SetAttributes(item->attributes_);
    for (const auto& [name, value] : source.attributes_)
        if (random.NextBool())
            SetAttribute(name, value);
    return random.GetState();
}
