#include "base/files/YFileError.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YFormatter.h"
#include "platform/YFileSystem.h"

YString GetLastErrorText() {
    const YString text = YString(YFileSystem::GetLastErrorText()).Trimmed();
    return text.IsEmpty() ? TranslateString("No error description available.") : text;
}

void ThrowFileError(const char* format, const YString& path, const YString& secondPath) {
    const YString reason = GetLastErrorText();
    throw YException(FormatTranslated(format, path, secondPath) + u' ' + reason);
}
