/*
 * Loads a picture from the module's resources and brings it to the style's size, scaling both
 * sides by the vertical factor.
 */
#include "gui/styles/YGlobalPicture.h"

#include "base/module/YModule.h"
#include "gui/controls/YStyle.h"
#include "gui/styles/YAreaResampling.h"

YBitmap LoadGlobalPicture(const YString& id, const YStyle& style) {
    YResourceContainer& resources = EnsureModule().GetGlobalResources();
    YBitmap picture;
    picture.LoadFromResourceEntry(resources.GetResource(id));
    const YSize size{style.ScaleY(picture.GetWidth()), style.ScaleY(picture.GetHeight())};
    if (size == picture.GetSize() || size.IsEmpty())
        return picture;
    // The size is already fixed from the plain picture, so this larger one only gives the
    // resampling more detail.
    if (const YResourceEntry* large = resources.FindResource(id + "@4x"))
        picture.LoadFromResourceEntry(*large);
    return ResampleByArea(picture, size);
}
