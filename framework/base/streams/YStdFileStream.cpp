/*
 * Reads and writes a file through the C library's buffered handles and turns failures into
 * exceptions. Read and Write first pass through BeginAccess, which notes the direction in
 * lastAccess_ and seeks when it changes; Flush relies on that note, and Seek clears it. Open and
 * CreateAs close the old file and then share OpenFile, which also records the size for IsEnd.
 */
#include "base/streams/YStdFileStream.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "platform/YFileSystem.h"

#include <utility>

namespace {

void CheckSeek(bool succeeded) {
    if (!succeeded)
        throw YException(TranslateString("Could not perform file seek."), YErrorCode::StreamIO);
}

} // namespace

YStdFileStream::~YStdFileStream() {
    if (input_)
        std::fclose(input_);
}

void YStdFileStream::Open(const YString& path, YFileMode mode) {
    Close();
    if (!path.IsEmpty())
        name_ = path;
    OpenFile(name_, mode);
}

void YStdFileStream::CreateAs(const YString& path, const YString& name) {
    Close();
    // After this, Open with an empty path opens `name`, not the temporary `path`.
    name_ = name;
    OpenFile(path, YFileMode::Create);
}

void YStdFileStream::OpenFile(const YString& path, YFileMode mode) {
    const bool create = mode == YFileMode::Create;
    // An empty path leaves the handles null, as Close set them, and so ends in one of the errors
    // below.
    if (!path.IsEmpty())
        input_ = output_ = YFileSystem::Open(path.ToUTF8(), create ? "w+b" : mode == YFileMode::Update ? "r+b" : "rb");
    if (!input_ && create)
        ThrowNotCreated(name_);
    if (!input_)
        throw YException(FormatTranslated("File \"{0}\" could not be open. Make sure it exists.", name_),
                         YErrorCode::StreamOpen);
    lastAccess_ = Access::None;
    try {
        // Zero for a created file, so IsEnd is then true at any position.
        sizeAtOpen_ = GetSize();
    } catch (...) {
        // A pipe or a terminal cannot seek, and no destructor follows a constructor that throws.
        output_ = nullptr;
        std::fclose(std::exchange(input_, nullptr));
        throw;
    }
}

void YStdFileStream::Close() {
    output_ = nullptr;
    // The handle is cleared before the result is tested, so that the destructor does not close it
    // again after a failure.
    if (input_ && std::fclose(std::exchange(input_, nullptr)) != 0)
        ThrowWriteError();
}

void YStdFileStream::Commit() {
    Flush();
    if (!YFileSystem::Synchronise(output_))
        ThrowWriteError();
}

void YStdFileStream::Write(const void* data, int count) {
    BeginAccess(Access::Write);
    if (count > 0 && std::fwrite(data, 1, size_t(count), output_) != size_t(count))
        ThrowWriteError();
}

int YStdFileStream::Read(void* buffer, int count) {
    BeginAccess(Access::Read);
    if (count <= 0)
        return 0;
    const int done = int(std::fread(buffer, 1, size_t(count), input_));
    if (done < count && std::ferror(input_) && !std::feof(input_))
        throw YException(FormatTranslated("Error reading from file \"{0}\".", name_), YErrorCode::StreamIO);
    return done;
}

void YStdFileStream::Seek(int64_t offset, YSeekOrigin origin) {
    Flush();
    // A seek from the end must not go through GetSeekTarget: that calls GetSize, which itself
    // seeks to the end, and the two would recurse without limit.
    CheckSeek(origin == YSeekOrigin::End ? YFileSystem::Seek(input_, offset, SEEK_END)
                                         : YFileSystem::Seek(input_, GetSeekTarget(offset, origin), SEEK_SET));
    lastAccess_ = Access::None;
}

int64_t YStdFileStream::GetPosition() {
    CheckOpen();
    const int64_t position = YFileSystem::Tell(input_);
    CheckSeek(position >= 0);
    return position;
}

void YStdFileStream::Flush() {
    CheckOpen();
    // The C library leaves flushing undefined after a read, so a shared handle is flushed only
    // after a write. A separate output handle is not read from and can be flushed at any time.
    if ((lastAccess_ == Access::Write || input_ != output_) && std::fflush(output_) != 0)
        ThrowWriteError();
}

void YStdFileStream::Truncate() {
    // Writes out buffered data and clears lastAccess_ before the length changes.
    Seek(0, YSeekOrigin::Current);
    const int64_t position = GetPosition();
    // Flushing drops what was read ahead from beyond the new end.
    if (std::fflush(output_) != 0 || !YFileSystem::Resize(output_, position))
        ThrowWriteError();
}

int64_t YStdFileStream::GetSize() {
    // Remembered, since measuring moves the file position. Seeking flushes, so bytes still
    // buffered are counted too.
    const int64_t position = GetPosition();
    Seek(0, YSeekOrigin::End);
    const int64_t size = GetPosition();
    Seek(position);
    return size;
}

void YStdFileStream::CheckOpen() const {
    if (!input_)
        throw YException(TranslateString("File stream is not initialized."), YErrorCode::StreamState);
}

void YStdFileStream::BeginAccess(Access access) {
    CheckOpen();
    // The C library requires a seek between reading and writing.
    if (lastAccess_ != access && lastAccess_ != Access::None && input_ == output_)
        Seek(0, YSeekOrigin::Current);
    // Set last, because the Seek above resets it to None.
    lastAccess_ = access;
}

void YStdFileStream::ThrowWriteError() const {
    throw YException(FormatTranslated("Error writing to file \"{0}\". Probably disk full.", name_),
                     YErrorCode::StreamIO);
}

void YStdFileStream::ThrowNotCreated(const YString& path) {
    throw YException(
        FormatTranslated(
            "File \"{0}\" could not be created. Make sure there is no write-protected file already existing.", path),
        YErrorCode::StreamOpen);
}
