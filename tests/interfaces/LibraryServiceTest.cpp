/*
 * Loads one plug-in library the way another module would, then checks the module it hands over,
 * its resources and its named services.
 */
#include "base/module/YDynamicLibrary.h"
#include "base/module/YModule.h"
#include "tests/support/PluginFiles.h"

#include <gtest/gtest.h>

TEST(LibraryServices, OpenToAnotherModuleOfTheFramework) {
    YDynamicLibrary library;
    ASSERT_TRUE(library.Load(YTest::PluginPath("YLimiter", YHostInterface::VST2)));
    YModule().DLLLoaded(library);
    YModule* module = library.GetModule();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetName(), "YLimiter");
    EXPECT_EQ(module->GetDocumentationName(), "DocEffects");
    EXPECT_TRUE(module->GetGlobalResources().HasResource("logo"));

    for (const char* service :
         {"YRegisterAllPlugins", "ywindowsconfiguration", "YWindowsCreateStyle", "YWindowsRegisterStyle"})
        EXPECT_EQ(library.CallService(service, nullptr), 0) << service;
    // An unknown name answers -1, so the zeros above mean that each service was really found.
    EXPECT_EQ(library.CallService("YUnknown", nullptr), -1);
}
