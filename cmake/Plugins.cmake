# tavolin_add_plugin(NAME)
# Builds the folder plugins/NAME.
function(tavolin_add_plugin name)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name})
        return()
    endif()
    tavolin_add_library(${name}_code ${name} HOT USES hosts modulation_effects TESTS_USE plugin_test_support)
endfunction()
