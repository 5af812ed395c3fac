#pragma once

#include "base/streams/YStdFileStream.h"

/// The process's standard input and output. They belong to the host, so they are never closed.
class YConsoleStream : public YStdFileStream {
public:
    YConsoleStream() {
        input_ = stdin;
        output_ = stdout;
    }
    ~YConsoleStream() override { YConsoleStream::Close(); }

    void Close() override { input_ = output_ = nullptr; }
};
