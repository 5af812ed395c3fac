#include "base/YException.h"
#include "base/text/YDateTime.h"
#include "base/text/YFormatScanner.h"
#include "base/text/YFormatter.h"
#include "base/text/YNumberText.h"

#include <cstdlib>

/// The first line is a format, and the rest a text to scan and to parse.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const YString input = std::string_view(reinterpret_cast<const char*>(data), size);
    if (YString(input.ToUTF8()) != input)
        std::abort();
    const int lineEnd = input.Find(u'\n');
    const YString format = lineEnd < 0 ? input : input.Left(lineEnd), text = input.Mid(lineEnd + 1);

    try {
        int64_t large = INT64_MIN;
        int16_t small = 7;
        double real = text.ToDouble();
        YFormatScanner(format, text) >> large >> real >> small;
        Format(format, large, real, small, text, uint64_t(large));
        FormatDuration(real);
        FormatNoteName(ParsePoint(text).second);

        YDateTime time;
        time.Parse(text);
        time.SetFromSeconds(time.ToMicroseconds() / 1'000'000);
    } catch (const YException&) {
        // Refusing the input is fine.
    }
    return 0;
}
