#include "gui/controls/YDialogHooks.h"

YDialogHooks& YDialogHooks::Get() {
    static YDialogHooks hooks;
    return hooks;
}
