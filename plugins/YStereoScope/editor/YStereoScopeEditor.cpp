/*
 * Puts the parameter panel at the bottom of the client area and gives the rest to the meters. The
 * window's effect must be a YStereoScopeAudioEffectPlugin, because the cast does not check it.
 */
#include "plugins/YStereoScope/editor/YStereoScopeEditor.h"

#include "editors/parameters/YPluginParameters.h"
#include "editors/shell/YEditorWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugins/YStereoScope/editor/YStereoScopeMeters.h"

void CreateYStereoScopeEditor(YEditorWindow& window, YContainer& client) {
    auto& effect = static_cast<YStereoScopeAudioEffectPlugin&>(window.GetPlugin().GetEffect());
    client.AddLayout<YLayoutBottom>().AddControl(window.CreateParameterPanel(client));
    client.SetClientLayoutControl(&client.Create<YStereoScopeMeters>(effect));
}
