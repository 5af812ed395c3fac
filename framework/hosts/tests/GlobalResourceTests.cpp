/*
 * Checks that a module set up anew, after any earlier one has been deleted, has each picture in a
 * fixed list of ids.
 */
#include "base/module/YModule.h"
#include "hosts/YModuleReference.h"

#include <gtest/gtest.h>

TEST(GlobalResources, TheModuleHasThePicturesThatEditorsAskFor) {
    YDeleteModuleInstance();
    const YModuleReference reference;
    for (const char* id : {"logo", "muteon", "solooff", "bypasson", "eqpeak", "eqlowshelf", "eqhighshelf", "eqlowpass",
                           "eqhighpass", "eqbandpass", "eqnotch", "eqeqpoint1", "eqeqpoint6", "logo@4x"})
        EXPECT_TRUE(EnsureModule().GetGlobalResources().HasResource(id)) << id;
}
