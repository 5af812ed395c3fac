// What a host finds in a plug-in's library. Exports.def and Exports.map list the names.

#include "base/module/YLibraryEntry.h"
#include "editors/shell/YEditorModule.h"
#include "hosts/YModuleReference.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "hosts/vst3/YPluginFactory.h"

Y_EXPORT Vst2::Effect* VSTPluginMain(Vst2::HostCallback host) {
    YEditorSupport::Set(&YEditorModule::kSupport);
    return Vst2::YAudioPluginVSTAdapter::Create(kProduct, host);
}

Y_EXPORT Vst3::IPluginFactory* GetPluginFactory() {
    YEditorSupport::Set(&YEditorModule::kSupport);
    static YPluginFactory factory(kProduct);
    return &factory;
}

Y_EXPORT YModule* YLibraryDLLInitialize(const YLibraryInitData* data) {
    YEditorSupport::Set(&YEditorModule::kSupport);
    DescribeLibrary();
    return YInitializeFromLoader(data);
}

// The module object comes with the first instance and goes with the last, so these have nothing to do.
#ifdef _WIN32

Y_EXPORT bool InitDll() {
    return true;
}

Y_EXPORT bool ExitDll() {
    return true;
}

#else

Y_EXPORT bool ModuleEntry(void*) {
    return true;
}

Y_EXPORT bool ModuleExit() {
    return true;
}

#endif
