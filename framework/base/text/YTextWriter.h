#pragma once

#include "base/text/YEncoding.h"

/// Writes text to a stream through a codec and a buffer.
class YTextWriter {
public:
    /// Writes the byte-order mark at once.
    explicit YTextWriter(YStream& stream, const YString& encoding = "utf-8");
    YTextWriter(const YTextWriter&) = delete;
    YTextWriter& operator=(const YTextWriter&) = delete;
    /// Writes what is pending but cannot report a failure: call `Close` first where one matters.
    ~YTextWriter();

    void Write(const YString& text);
    void WriteUnits(std::u16string_view text);
    /// Ends the line with a line feed alone.
    void WriteLine(const YString& text = {});
    /// Hands the pending bytes to the stream, which stays open.
    void Close();

private:
    YStream& stream_;
    const YEncoding::Codec& codec_;
    YBytes pending_;
};
