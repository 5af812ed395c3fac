/*
 * Counts the references to the library's module under one lock, so that creation and deletion
 * cannot overlap when plug-ins come and go on several threads.
 */
#include "hosts/YModuleReference.h"

#include "base/module/YModule.h"
#include "base/threads/YLock.h"
#include "embedded/GlobalResources.h"
#include "hosts/YPluginEditor.h"

#include <mutex>

namespace {

YLock countLock;
int referenceCount = 0;

std::unique_ptr<YModule> CreateEffectsModule() {
    const YEditorSupport* editors = YEditorSupport::Get();
    auto module = editors ? editors->createModule() : std::make_unique<YModule>();
    module->SetDocumentationName(u"DocEffects"_y);
    return module;
}

} // namespace

void DescribeLibrary() {
    GetLibraryState().createModule = CreateEffectsModule;
    GetLibraryState().resources = GlobalResources();
}

YModuleReference::YModuleReference() {
    const std::scoped_lock lock(countLock);
    if (referenceCount == 0)
        DescribeLibrary();
    // Counted only after this succeeds: a constructor that throws gets no destructor call to take
    // the reference back.
    EnsureModule();
    ++referenceCount;
}

YModuleReference::~YModuleReference() {
    const std::scoped_lock lock(countLock);
    if (--referenceCount == 0)
        YDeleteModuleInstance();
}
