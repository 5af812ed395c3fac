#pragma once

#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"

#include <deque>
#include <memory>

class YXMLItem;

/// One resource: a window onto its container's data block.
class YResourceEntry {
public:
    YResourceEntry(YString id, const YByteSpan& block, size_t offset, size_t size, bool compressed, YXMLItem& item)
        : id_(std::move(id)), block_(block), offset_(offset), size_(size), compressed_(compressed), item_(item) {}

    const YString& GetId() const { return id_; }
    bool IsCompressed() const { return compressed_; }
    /// The entry's element in the index, which may have further attributes.
    YXMLItem& GetItem() const { return item_; }

    /// The bytes as they are stored, in place.
    YByteSpan GetStoredBytes() const { return block_.subspan(offset_, size_); }
    /// A copy of the resource, decompressed if need be. Unlike the two streams, it serves several threads at once.
    YBytes GetBytes() const;
    /// Reads the resource from its start, decompressing if need be.
    YStream& OpenReader();
    /// The rewound stream over an uncompressed resource; throws for a compressed one.
    YMemoryStream& GetStream();

private:
    YString id_;
    const YByteSpan& block_;
    size_t offset_, size_;
    bool compressed_;
    YXMLItem& item_;
    YMemoryStream stream_;
    YZLibStream decompressor_;
};

/// Named binary resources with an XML index, as in a "yrf" file: three little-endian 32-bit words (0, the index's size,
/// the data's size), the index, then the data block. Each child of the index's "resources" element whose name begins
/// with "resource" is an entry, with the attributes "id", "offset", "size" and optionally "compressed".
class YResourceContainer {
public:
    YResourceContainer();
    YResourceContainer(const YResourceContainer&) = delete;
    YResourceContainer& operator=(const YResourceContainer&) = delete;
    ~YResourceContainer();

    /// A load replaces everything; one that throws leaves the container empty.
    void LoadFromStream(YStream& stream);
    void LoadFromFile(const YString& path);
    /// Uses the data in place: the bytes must outlive the container.
    void LoadFromMemory(YByteSpan bytes);
    void Save(YStream& stream) const;
    /// The name of the index's root stays.
    void Clear();
    /// True when the index has neither children nor attributes.
    bool IsEmpty() const;

    /// The root of the index. Beside "resources" it may hold anything, such as a style's definition.
    YXMLItem& GetIndex() { return *index_; }
    const YXMLItem& GetIndex() const { return *index_; }
    const std::deque<YResourceEntry>& GetEntries() const { return entries_; }

    /// Ids ignore letter case. An entry stays valid until the container is loaded or cleared.
    YResourceEntry* FindResource(const YString& id);
    bool HasResource(const YString& id) const;
    /// Throws when there is none.
    YResourceEntry& GetResource(const YString& id);

    /// Appends a resource to the data block and the index. `element` must begin with "resource". Streams and spans
    /// taken from other entries before the call are no longer valid.
    YResourceEntry& AddResource(const YString& id, YByteSpan bytes, bool compress = false,
                                const YString& element = "resource");

private:
    void Adopt(YByteSpan index, YByteSpan data);

    std::unique_ptr<YXMLItem> index_;
    YBytes ownedData_;
    YByteSpan data_;
    std::deque<YResourceEntry> entries_;
};
