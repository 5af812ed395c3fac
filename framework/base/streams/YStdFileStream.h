#pragma once

#include "base/streams/YStream.h"

#include <cstdio>

enum class YFileMode {
    Read,
    Update, ///< Reads and writes a file that exists.
    Create, ///< Reads and writes a new or emptied file. Documents are saved with `YFile::Save` instead.
};

/// A buffered stream over a file, with 64-bit positions.
class YStdFileStream : public YStream {
public:
    YStdFileStream() = default;
    explicit YStdFileStream(const YString& path, YFileMode mode = YFileMode::Read) { Open(path, mode); }
    /// Cannot report a failed last write: call `Close` on a stream that was written to.
    ~YStdFileStream() override;

    /// An empty path opens the previous file again.
    void Open(const YString& path, YFileMode mode);
    /// Throws when buffered data could not be written; the stream is closed all the same.
    virtual void Close();
    /// Creates the file `path`, but names `name` in messages: for a temporary file that is to take that name.
    void CreateAs(const YString& path, const YString& name);
    /// Flushes, and waits until the data is on the disk.
    void Commit();
    const YString& GetFileName() const { return name_; }
    [[noreturn]] static void ThrowNotCreated(const YString& path);

    void Write(const void* data, int count) override;
    int Read(void* buffer, int count) override;
    void Seek(int64_t offset, YSeekOrigin origin = YSeekOrigin::Start) override;
    int64_t GetPosition() override;
    void Flush() override;
    /// Compares with the size that the file had when it was opened.
    bool IsEnd() override { return GetPosition() >= sizeAtOpen_; }
    void Truncate() override;
    int64_t GetSize() override;
    bool IsOpen() const override { return input_ != nullptr; }

protected:
    /// The same handle for a file, two for the console.
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;

private:
    enum class Access { None, Read, Write };

    void OpenFile(const YString& path, YFileMode mode);
    void CheckOpen() const;
    void BeginAccess(Access access);
    [[noreturn]] void ThrowWriteError() const;

    YString name_;
    int64_t sizeAtOpen_ = 0;
    Access lastAccess_ = Access::None;
};
