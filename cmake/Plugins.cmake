set(TAVOLIN_PLUGIN_FOLDER ${PROJECT_BINARY_DIR}/plugins)
add_custom_target(plugins)

# Where hosts look. On Linux that is the home folder, unless a prefix is given.
if(WIN32)
    set(TAVOLIN_VST2_FOLDER "VSTPlugins/Tavolin" CACHE STRING "VST 2 folder, below the install prefix")
    set(TAVOLIN_VST3_FOLDER "Common Files/VST3/Tavolin" CACHE STRING "VST 3 folder, below the install prefix")
    set(TAVOLIN_NOTICE_FOLDER "Tavolin")
else()
    if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
        set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE $ENV{HOME})
    endif()
    set(TAVOLIN_VST2_FOLDER ".vst" CACHE STRING "VST 2 folder, below the install prefix")
    set(TAVOLIN_VST3_FOLDER ".vst3" CACHE STRING "VST 3 folder, below the install prefix")
    set(TAVOLIN_NOTICE_FOLDER ".local/share/doc/tavolin")
endif()

# tavolin_add_plugin(NAME)
# Builds the folder plugins/NAME as the static library NAME_code, which its tests link, and from that the plug-in NAME.
# Its subfolder editor/, when there is one, becomes NAME_editor: the GUI that the plug-in shows around its effect.
# The VST 3 file is a copy of the VST 2 one.
function(tavolin_add_plugin name)
    tavolin_add_library(${name}_code ${name} HOT SKIP editor USES hosts modulation_effects TESTS_USE plugin_test_support)
    target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR})
    # The descriptor names the editor, so it stays an object of its own: the effect's tests, which link the effect
    # without its editor, then never pull it in with the effect's code.
    set_source_files_properties(${name}/${name}Product.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    # The plug-in's own editor, when it has more than the parameter panel. The effect knows nothing of it.
    set(editor)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${name}/editor)
        tavolin_add_library(${name}_editor ${name}/editor USES ${name}_code editors
                            TESTS_USE editors_test_support plugin_test_support)
        set(editor ${name}_editor)
    endif()

    add_library(${name} MODULE $<TARGET_OBJECTS:entry_points>)
    add_dependencies(plugins ${name})
    set_property(GLOBAL APPEND PROPERTY TAVOLIN_PLUGINS ${name})
    target_link_libraries(${name} PRIVATE ${name}_code ${editor} editors)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TAVOLIN_PLUGIN_FOLDER})

    # A plug-in's factory presets, written by tools/presets/factory_presets.py, go into its library.
    set(presets ${PROJECT_SOURCE_DIR}/plugins/${name}/FactoryPresets.xml)
    if(EXISTS ${presets})
        tavolin_embed(${name} ${name}FactoryPresets ${presets})
        set(registration ${PROJECT_BINARY_DIR}/generated/${name}FactoryPresets.cpp)
        configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FactoryPresets.cpp.in ${registration} @ONLY)
        target_sources(${name} PRIVATE ${registration})
    endif()

    set(entry ${PROJECT_SOURCE_DIR}/framework/entry)
    set(vst3 ${TAVOLIN_PLUGIN_FOLDER}/${name}.vst3)
    if(WIN32)
        target_sources(${name} PRIVATE ${entry}/Exports.def)
        target_link_options(${name} PRIVATE -s)
        set(copy ${vst3})
        install(FILES ${vst3} DESTINATION ${TAVOLIN_VST3_FOLDER})
    else()
        target_link_options(${name} PRIVATE LINKER:--version-script=${entry}/Exports.map,--defsym=main=VSTPluginMain
                                            LINKER:--no-undefined,-z,now)
        set_target_properties(${name} PROPERTIES LINK_DEPENDS ${entry}/Exports.map)
        set(copy ${vst3}/Contents/x86_64-linux/${name}.so)
        install(DIRECTORY ${vst3} DESTINATION ${TAVOLIN_VST3_FOLDER} USE_SOURCE_PERMISSIONS)
    endif()
    add_custom_command(TARGET ${name} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> ${copy}
                       BYPRODUCTS ${copy})
    install(TARGETS ${name} LIBRARY DESTINATION ${TAVOLIN_VST2_FOLDER})
endfunction()

# The notices of what the plug-ins contain, as Debian keeps them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/licences.md DESTINATION ${TAVOLIN_NOTICE_FOLDER})
foreach(package fonts-inter libflac-dev libfreetype-dev libkissfft-dev libmpg123-dev libpng-dev zlib1g-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${TAVOLIN_NOTICE_FOLDER} RENAME ${package}.txt OPTIONAL)
endforeach()
