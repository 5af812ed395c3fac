#pragma once

#include "base/containers/YList.h"
#include "base/containers/YOwnedPointer.h"
#include "base/xml/YAttribute.h"

#include <atomic>
#include <span>

class YRandom;
class YStream;

enum class YXMLLayout { Indented, Compact };

/// An XML element, and with its sub-items a whole document. Names are matched without regard to case and accents.
/// A tree serves one thread at a time.
class YXMLItem {
public:
    /// Documents nested deeper are refused, since operations on trees recurse.
    static constexpr int kMaximumDepth = 256;

    explicit YXMLItem(YString name = {}, YString text = {});
    /// Copies are deep, without the attached object. A new item is a root; an assigned one keeps its place.
    YXMLItem(const YXMLItem& source);
    YXMLItem(YXMLItem&& source) noexcept;
    YXMLItem& operator=(const YXMLItem& source);
    YXMLItem& operator=(YXMLItem&& source) noexcept;
    ~YXMLItem();
    void Assign(const YXMLItem& source) { *this = source; }
    /// Appends copies of the source's sub-items.
    void AssignChildren(const YXMLItem& source);
    /// Removes the text, attributes and sub-items; the name stays.
    void Clear();
    /// Exactly the same names, texts and attributes throughout.
    bool operator==(const YXMLItem& other) const;

    const YString& GetName() const { return name_; }
    void SetName(YString name) { name_ = std::move(name); }
    const YString& GetText() const { return text_; }
    void SetText(YString text) { text_ = std::move(text); }
    YObject* GetAttachedObject() const { return attached_.Get(); }
    void SetAttachedObject(YOwnedPointer<> object) { attached_ = std::move(object); }

    YXMLItem* GetParent() const { return parent_; }
    YXMLItem* GetNext() const { return GetSibling(index_ + 1); }
    YXMLItem* GetPrevious() const { return GetSibling(index_ - 1); }
    /// Position among the parent's sub-items.
    int GetIndex() const { return index_; }
    /// 0 for a root.
    int GetDepth() const;

    const YAttributeList& GetAttributes() const { return attributes_; }
    void SetAttributes(YAttributeList attributes);
    int FindAttributeIndex(const YString& name) const { return attributes_.FindIndex(name); }
    /// The value, or null when absent; valid until the attributes change.
    const YString* FindAttribute(const YString& name) const { return attributes_.Find(name); }
    bool HasAttribute(const YString& name) const;
    /// The value that the last HasAttribute found; throws when it found none.
    YString GetCachedAttribute() const;
    YString GetAttribute(const YString& name, const YString& defaultValue = {}) const;
    int GetAttributeInt(const YString& name, int defaultValue = 0) const;
    double GetAttributeDouble(const YString& name, double defaultValue = 0) const;
    /// Throws when absent.
    YString GetRequiredAttribute(const YString& name) const;
    void SetAttribute(const YString& name, const YString& value);
    void SetAttributeInt(const YString& name, int value) { SetAttributeInt64(name, value); }
    void SetAttributeInt64(const YString& name, int64_t value);
    void SetAttributeUInt64(const YString& name, uint64_t value);
    /// Six decimals.
    void SetAttributeFloat(const YString& name, float value);
    /// Twelve significant digits.
    void SetAttributeDouble(const YString& name, double value);
    void RemoveAttribute(const YString& name);

    const YList<YXMLItem>& GetSubItems() const { return subItems_; }
    /// Those of one name, in document order.
    std::vector<YXMLItem*> GetSubItems(const YString& name) const;
    /// The first of that name, or null.
    YXMLItem* FindSubItem(const YString& name) const;
    bool HasSubItem(const YString& name) const;
    /// The sub-item that the last HasSubItem found; throws when it found none.
    YXMLItem& GetCachedSubItem() const;
    /// The value too is matched without regard to case and accents.
    YXMLItem* FindSubItemWithAttribute(const YString& name, const YString& attribute, const YString& value) const;
    /// Throws when absent.
    YXMLItem& GetRequiredSubItem(const YString& name) const;
    YXMLItem& GetOrCreateSubItem(const YString& name);
    YXMLItem& AddSubItem(YString name, YString text = {});
    YXMLItem& AddSubItem(std::unique_ptr<YXMLItem> item) {
        return InsertSubItem(subItems_.GetCount(), std::move(item));
    }
    /// The index is clamped.
    YXMLItem& InsertSubItem(int index, std::unique_ptr<YXMLItem> item);
    /// The sub-item is destroyed unless the caller keeps the result. Throws when it is not one of ours.
    std::unique_ptr<YXMLItem> RemoveSubItem(const YXMLItem& item);
    void RemoveChildrenNamed(const YString& name);
    void ClearChildren();
    /// Stable.
    void SortSubItems(const std::function<bool(const YXMLItem&, const YXMLItem&)>& less);

    /// Takes a random share of the source's text, attributes and sub-items, and uses up the source's sub-items that
    /// have a namesake here. Draws from the global generator unless given another, and returns its state.
    uint32_t RandomMix(YXMLItem& source, bool recursive);
    uint32_t RandomMix(YXMLItem& source, bool recursive, YRandom& random);

    // Loading replaces the content. A failure throws and leaves what was read until then.

    /// Plain XML from the stream's position. False when the input ends before any mark-up.
    bool Load(YStream& stream);
    bool LoadFromFile(const YString& path);
    bool LoadFromMemory(std::span<const uint8_t> bytes);
    bool LoadFromString(const YString& xml);
    /// Compressed or plain.
    bool LoadAutoDetect(YStream& stream);
    bool LoadAutoDetect(std::span<const uint8_t> bytes);
    bool LoadFromFileAutoDetect(const YString& path);

    void Write(YStream& stream, YXMLLayout layout = YXMLLayout::Indented, const YString& encoding = u"utf-8"_y) const;
    std::vector<uint8_t> SaveToBuffer(YXMLLayout layout = YXMLLayout::Indented) const;
    void SaveCompressed(YStream& stream, const YString& encoding = u"utf-8"_y) const;
    std::vector<uint8_t> SaveCompressedToBuffer() const;
    /// A file is replaced only once its successor is complete.
    void SaveToFile(const YString& path, YXMLLayout layout = YXMLLayout::Indented,
                    const YString& encoding = u"utf-8"_y) const;
    void SaveCompressedToFile(const YString& path, const YString& encoding = u"utf-8"_y) const;

    // Binary data is kept as the item's text, in hexadecimal. Nothing in it tells whether it is compressed.

    void SetBinaryBuffer(std::span<const uint8_t> bytes, bool compressed);
    std::vector<uint8_t> GetBinaryData(bool compressed) const;
    /// Too little compressed data throws; too little plain data leaves the rest of the buffer as it was.
    void GetBinaryBuffer(std::span<uint8_t> buffer, bool compressed) const;
    /// The whole stream, from its start.
    void SetBinaryData(YStream& stream, bool compressed);
    /// Writes at the stream's position, and goes back there.
    void GetBinaryData(YStream& stream, bool compressed) const;
    /// A whole document as binary data.
    void SetXMLData(const YXMLItem& source, bool compressed);
    bool GetXMLData(YXMLItem& target, bool compressed) const;

private:
    YXMLItem* GetSibling(int index) const;
    void AdoptSubItems(int first);
    /// Keeps the cached attribute across an edit that may shift or remove it.
    template <class Edit>
    void EditAttributes(Edit edit);

    YXMLItem* parent_ = nullptr;
    int index_ = 0;
    YString name_, text_;
    YAttributeList attributes_;
    YList<YXMLItem> subItems_;
    YOwnedPointer<> attached_;
    // Atomic, so that threads may share a tree that none of them changes.
    mutable std::atomic<int> cachedAttribute_ = -1;
    mutable std::atomic<YXMLItem*> cachedSubItem_ = nullptr;
};
