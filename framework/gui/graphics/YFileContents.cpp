/*
 * Rejects bad file data with one kind of exception, which carries the stream error code.
 */
#include "gui/graphics/YFileContents.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"

void YFileContents::ThrowInvalid(const char* reason) {
    throw YException(TranslateString("Invalid file contents. ") + TranslateString(reason), YErrorCode::StreamIO);
}

void YFileContents::CheckImageSize(YSize size) {
    constexpr unsigned kMaxSide = 32767, kMaxPixels = 4096 * 4096;
    // As unsigned, -1 becomes 4294967295 and fails the side limit. That limit is tested first, so
    // the product cannot overflow: 32767 * 32767 is below 2^32. A side of 0 passes.
    const auto width = unsigned(size.width), height = unsigned(size.height);
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        ThrowInvalid("Invalid image size.");
}
