/*
 * Fetches a file's icon from the Windows shell and converts it to a bitmap. LoadFromShell asks for
 * an icon handle, FromIcon splits it into colour and mask bitmaps, and FromSystemBitmap copies
 * each into 32-bit pixels, after which the mask cuts the holes. Failure to get the icon or its
 * colours gives an empty bitmap. The Owned wrappers free the icon and its bitmaps.
 */
#include "gui/graphics/images/YFileIcon.h"

#include "base/text/YString.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <memory>

namespace {

constexpr int kLargestSmallIcon = 24;

using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype(&DeleteObject)>;
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)>;

/// Empty on failure. A bitmap without an alpha channel comes back opaque.
YBitmap FromSystemBitmap(HBITMAP handle) {
    BITMAP description;
    if (!handle || !GetObjectW(handle, sizeof description, &description))
        return {};
    YBitmap bitmap({description.bmWidth, description.bmHeight});
    BITMAPINFO format{.bmiHeader{.biSize = sizeof(BITMAPINFOHEADER),
                                 .biWidth = bitmap.GetWidth(),
                                 .biHeight = -bitmap.GetHeight(), // The top row first.
                                 .biPlanes = 1,
                                 .biBitCount = 32}};
    const HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, handle, 0, UINT(bitmap.GetHeight()), bitmap.EditPixels().data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != bitmap.GetHeight())
        return {};
    if (std::ranges::none_of(bitmap.GetPixels(), &YColor::Alpha))
        bitmap.SetAlpha(255);
    return bitmap;
}

YBitmap FromIcon(HICON icon) {
    ICONINFO parts;
    if (!GetIconInfo(icon, &parts))
        return {};
    // GetIconInfo creates both bitmaps for the caller, who must delete them. A monochrome icon has
    // no colour bitmap, so the result is empty.
    const OwnedBitmap colors(parts.hbmColor, DeleteObject), holes(parts.hbmMask, DeleteObject);
    YBitmap bitmap = FromSystemBitmap(colors.get());
    const YBitmap mask = FromSystemBitmap(holes.get());
    // A set mask bit arrives as white, so one channel is enough to tell a hole.
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            if (mask.GetPixel({x, y}).Blue() != 0)
                bitmap.EditRow(y)[x] = bitmap.GetPixel({x, y}).WithAlpha(0);
    return bitmap;
}

} // namespace

YBitmap YFileIcon::LoadFromShell(const YString& path, int size) {
    // Without the slash, "C:" would mean the current directory of that drive, not its root.
    YString nativePath = path.EndsWith(":") ? path + u'/' : path;
    nativePath.Replace(u'/', "\\");

    // The shell needs COM, which the host may not have started on this thread.
    const bool startedCOM = SUCCEEDED(CoInitialize(nullptr));
    SHFILEINFOW info{};
    SHGetFileInfoW(reinterpret_cast<const wchar_t*>(nativePath.ToWide()), 0, &info, sizeof info,
                   SHGFI_ICON | (size <= kLargestSmallIcon ? SHGFI_SMALLICON : SHGFI_LARGEICON));
    // Each successful CoInitialize, even one that found COM already running, needs its own
    // CoUninitialize.
    if (startedCOM)
        CoUninitialize();
    const OwnedIcon icon(info.hIcon, DestroyIcon);
    return icon ? FromIcon(icon.get()) : YBitmap();
}
