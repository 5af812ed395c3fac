#pragma once

#include "gui/controls/YControl.h"
#include "plugin/effect/YEditorMeters.h"

/// Opens an effect's meters for as long as `keeper` lives, and closes them after its children, which show them, are
/// gone. So the meters run only while an editor shows them, and start afresh with each. Meters that a later editor has
/// opened meanwhile stay open.
template <class Meters>
Meters& OpenMetersFor(YControl& keeper, YEditorMeters<Meters>& meters) {
    struct Session {
        YEditorMeters<Meters>& meters;
        const Meters* opened;
        ~Session() {
            if (meters.Get() == opened)
                meters.Close();
        }
    };
    Meters& open = meters.Open();
    keeper.KeepAlive(std::make_unique<Session>(meters, &open));
    return open;
}
