/*
 * Keeps named binary blocks and their XML index together and serves each block as bytes or as a
 * stream. The load functions read the header and hand index and data to Adopt, which makes one
 * entry for each resource element. An entry holds a reference to the container's data_ span plus
 * an offset and a size, so AddResource can move the block and redirect the entries by assigning
 * data_. Save writes the index and the block without consulting the entries, so a change to one
 * must be matched in the other.
 */
#include "base/module/YResourceContainer.h"

#include "base/YException.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItemIterator.h"

#include <algorithm>

namespace {

// Construction consumes the twelve header bytes, which leaves the stream standing at the index.
struct Header {
    explicit Header(YStream& stream) {
        stream.ReadUInt32(); // Reserved.
        indexSize = stream.ReadUInt32();
        dataSize = stream.ReadUInt32();
    }

    uint32_t indexSize, dataSize;
};

} // namespace

YBytes YResourceEntry::GetBytes() const {
    const YByteSpan stored = GetStoredBytes();
    return compressed_ ? YZLibStream::Decompress(stored) : YBytes(stored.begin(), stored.end());
}

YStream& YResourceEntry::OpenReader() {
    // Attaching again on each call picks up the block's present place, since AddResource may have
    // moved it.
    stream_.AttachBuffer(GetStoredBytes());
    if (!compressed_)
        return stream_;
    decompressor_.Open(stream_, YZLibStream::Mode::Decompress);
    return decompressor_;
}

YMemoryStream& YResourceEntry::GetStream() {
    if (compressed_)
        throw YException("Attempt to attach compressed resource using memory-stream.");
    OpenReader();
    return stream_;
}

YResourceContainer::YResourceContainer() : index_(std::make_unique<YXMLItem>("solution")) {}

// Defined here because unique_ptr needs the complete YXMLItem to delete it, and the header only
// declares that class.
YResourceContainer::~YResourceContainer() = default;

void YResourceContainer::LoadFromStream(YStream& stream) {
    // Emptied before reading, because a throw from the header or from ReadBytes happens outside
    // Adopt's handler.
    Clear();
    const Header header(stream);
    const YBytes index = stream.ReadBytes(header.indexSize);
    ownedData_ = stream.ReadBytes(header.dataSize);
    Adopt(index, ownedData_);
}

void YResourceContainer::LoadFromFile(const YString& path) {
    Clear();
    YStdFileStream file(path);
    LoadFromStream(file);
}

void YResourceContainer::LoadFromMemory(YByteSpan bytes) {
    Clear();
    YMemoryStream stream(bytes);
    const Header header(stream);
    // Neither span is a copy. The index is needed only while Adopt parses it, but data_ goes on
    // pointing into the caller's bytes while ownedData_ stays empty.
    const YByteSpan index = stream.ReadInPlace(header.indexSize);
    Adopt(index, stream.ReadInPlace(header.dataSize));
}

void YResourceContainer::Adopt(YByteSpan index, YByteSpan data) try {
    data_ = data;
    index_->LoadAutoDetect(index);
    YXMLItemIterator elements(index_->GetOrCreateSubItem("resources"), "resource");
    while (YXMLItem* element = elements.NextWithPrefix()) {
        const YString id = element->GetRequiredAttribute("id");
        const bool compressed = uint8_t(element->GetAttribute("compressed").ToInteger()) != 0;
        // Negative numbers become too large to pass.
        const auto size = uint64_t(element->GetRequiredAttribute("size").ToInteger());
        const auto offset = uint64_t(element->GetRequiredAttribute("offset").ToInteger());
        // Subtracting after the first test cannot wrap, whereas offset + size could. In a block of
        // 100 bytes, offset 90 with size 20 fails because 20 > 10, while offset 100 with size 0
        // passes.
        if (offset > data_.size() || size > data_.size() - offset)
            throw YException(TranslateString("Invalid file contents. ") +
                                 FormatTranslated("Resource lies outside its container ({0}).", id),
                             YErrorCode::StreamIO);
        // Passes the member data_, not the parameter: the entry keeps a reference to the span
        // itself, and the parameter ends with this call.
        entries_.emplace_back(id, data_, size_t(offset), size_t(size), compressed, *element);
    }
} catch (...) {
    // Drops the entries made before the bad element, so no half-loaded state remains.
    Clear();
    throw;
}

void YResourceContainer::Save(YStream& stream) const {
    const YBytes index = index_->SaveCompressedToBuffer();
    stream.WriteUInt32(0);
    stream.WriteUInt32(uint32_t(index.size()));
    stream.WriteUInt32(uint32_t(data_.size()));
    stream.WriteBytes(index);
    stream.WriteBytes(data_);
}

void YResourceContainer::Clear() {
    // Entries refer to elements of the index, so they go before it.
    entries_.clear();
    index_->Clear();
    ownedData_ = YBytes();
    data_ = {};
}

bool YResourceContainer::IsEmpty() const {
    return index_->GetSubItems().IsEmpty() && index_->GetAttributes().IsEmpty();
}

YResourceEntry* YResourceContainer::FindResource(const YString& id) {
    // Adopt accepts duplicate ids from a file; the first in index order is the one found.
    const auto entry = std::ranges::find_if(entries_, [&](const auto& e) { return e.GetId().EqualsNoCase(id); });
    return entry != entries_.end() ? &*entry : nullptr;
}

bool YResourceContainer::HasResource(const YString& id) const {
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry.GetId().EqualsNoCase(id); });
}

YResourceEntry& YResourceContainer::GetResource(const YString& id) {
    if (YResourceEntry* entry = FindResource(id))
        return *entry;
    throw YException(FormatTranslated("Cannot find requested resource ({0}).", id));
}

YResourceEntry& YResourceContainer::AddResource(const YString& id, YByteSpan bytes, bool compress,
                                                const YString& element) {
    // Both refusals come before anything changes. A second entry with the same id would be hidden
    // behind the first.
    if (HasResource(id) || !element.StartsWithNoCase("resource"))
        throw YException(Format("Resource could not be found again once added ({0}).", id), YErrorCode::BadArgument);
    // A copy in either case: the bytes may lie in the block that is about to move.
    const YBytes stored = compress ? YZLibStream::Compress(bytes) : YBytes(bytes.begin(), bytes.end());
    // After LoadFromMemory the data belongs to the caller, so it is copied into ownedData_ before
    // anything is appended.
    if (data_.data() != ownedData_.data())
        ownedData_.assign(data_.begin(), data_.end());
    // The new resource starts at the old end: 30 stored bytes added to a block of 100 get offset
    // 100 and size 30.
    const size_t offset = ownedData_.size();
    ownedData_.insert(ownedData_.end(), stored.begin(), stored.end());
    // The insertion may have reallocated the block. This one assignment redirects every entry, as
    // they all refer to data_.
    data_ = ownedData_;

    YXMLItem& item = index_->GetOrCreateSubItem("resources").AddSubItem(element);
    item.SetAttribute("id", id);
    item.SetAttributeUInt64("offset", offset);
    item.SetAttributeUInt64("size", stored.size());
    if (compress)
        item.SetAttributeInt("compressed", 1);
    // A deque keeps references to its elements valid when it grows at the end, so entries handed
    // out earlier survive.
    return entries_.emplace_back(id, data_, offset, stored.size(), compress, item);
}
