/*
 * Prefers an accessible folder's own icon image and falls back to the shell's icon when that gives
 * no bitmap.
 */
#include "gui/graphics/images/YFileIcon.h"

#include "base/YException.h"
#include "base/files/YFile.h"

YBitmap YFileIcon::Load(const YString& path, int size) {
    YBitmap icon;
    GuardEntry("YFileIcon::Load", [&] {
        const YString image = YFile::IsAccessibleDirectory(path) ? YFile::FindDirectoryIcon(path) : YString();
        if (!image.IsEmpty())
            icon.LoadFromMemory(YFile::Load(image));
    });
    return icon.IsEmpty() ? LoadFromShell(path, size) : icon;
}
