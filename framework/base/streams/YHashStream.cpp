/*
 * Gathers written bytes into blocks of a fixed size and hands each full one to the derived
 * digest's TransformBlock.
 */
#include "base/streams/YHashStream.h"

#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/YTranslation.h"

#include <algorithm>

void YHashStream::Write(const void* data, int count) {
    if (block_.empty())
        throw YException(TranslateString("Cryptographic hash stream has not been initialized."));
    YByteSpan rest(static_cast<const uint8_t*>(data), size_t(std::max(count, 0)));
    while (!rest.empty()) {
        const size_t taken = std::min(rest.size(), block_.size() - fill_);
        std::copy_n(rest.data(), taken, block_.data() + fill_);
        rest = rest.subspan(taken);
        // With 64-byte blocks and 60 bytes held, 10 more complete the block with 4, transform it
        // and leave 6.
        fill_ = (fill_ + taken) % block_.size();
        if (fill_ == 0)
            TransformBlock(block_);
    }
}

void YHashStream::Finish() {
    // Data that ends on a block boundary gets no further block.
    if (fill_ > 0)
        WriteZeros(int(block_.size() - fill_));
}

YString YHashStream::GetDigestText() const {
    YMemoryStream digest;
    WriteDigest(digest);
    return digest.ToHexString(true);
}
