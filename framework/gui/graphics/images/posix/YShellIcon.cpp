#include "gui/graphics/images/YFileIcon.h"

// Icon themes belong to the desktop's toolkit, which a plug-in must not load. Lists show the style's icons instead.
YBitmap YFileIcon::LoadFromShell(const YString&, int) {
    return {};
}
