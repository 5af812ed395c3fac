# Defines a target deps::NAME for each library that we call. Linux takes Debian's packages; Windows links the static
# libraries that scripts/build-windows-libraries keeps in the user's cache.
if(WIN32)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-windows-libraries ${CMAKE_SYSTEM_PROCESSOR}
                    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${prefix})
    list(PREPEND CMAKE_PREFIX_PATH /)
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
endif()

function(tavolin_dependency name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;FOLDER;LIBRARY" "DEFINES;NEEDS")
    find_path(${name}_HEADERS ${arg_HEADER} PATH_SUFFIXES ${arg_FOLDER} REQUIRED)
    find_library(${name}_LIBRARY ${arg_LIBRARY} REQUIRED)
    add_library(deps::${name} UNKNOWN IMPORTED GLOBAL)
    set_target_properties(deps::${name} PROPERTIES
        IMPORTED_LOCATION ${${name}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${${name}_HEADERS}
        INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
        INTERFACE_LINK_LIBRARIES "${arg_NEEDS}")
endfunction()

find_package(Threads REQUIRED)
tavolin_dependency(zlib HEADER zlib.h LIBRARY z)
tavolin_dependency(png HEADER png.h LIBRARY png16 NEEDS deps::zlib)
tavolin_dependency(freetype HEADER ft2build.h FOLDER freetype2 LIBRARY freetype NEEDS deps::zlib)
tavolin_dependency(flac HEADER FLAC/stream_decoder.h LIBRARY FLAC DEFINES $<$<BOOL:${WIN32}>:FLAC__NO_DLL>)
tavolin_dependency(mpg123 HEADER mpg123.h LIBRARY mpg123 NEEDS $<$<BOOL:${WIN32}>:shlwapi>)
tavolin_dependency(kissfft HEADER kiss_fftr.h FOLDER kissfft LIBRARY kissfft-float DEFINES kiss_fft_scalar=float)
tavolin_dependency(gtest HEADER gtest/gtest.h LIBRARY gtest NEEDS Threads::Threads)

# The font family that every plug-in embeds: Inter, under the SIL Open Font License 1.1 (Debian's fonts-inter).
find_path(TAVOLIN_FONT_FOLDER Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter NO_CMAKE_FIND_ROOT_PATH REQUIRED)

if(WIN32)
    set(TAVOLIN_SYSTEM_LIBRARIES ws2_32 shell32 ole32 winmm uuid)
    set(TAVOLIN_WINDOW_LIBRARIES user32 gdi32 shell32)
else()
    tavolin_dependency(x11 HEADER X11/Xlib.h LIBRARY X11)
    tavolin_dependency(xext HEADER X11/extensions/shape.h LIBRARY Xext)
    tavolin_dependency(xinerama HEADER X11/extensions/Xinerama.h LIBRARY Xinerama)
    tavolin_dependency(benchmark HEADER benchmark/benchmark.h LIBRARY benchmark)
    # Only for the test that a stock parser reads what our XML writer writes.
    tavolin_dependency(expat HEADER expat.h LIBRARY expat)
    set(TAVOLIN_SYSTEM_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS})
    set(TAVOLIN_WINDOW_LIBRARIES deps::x11 deps::xext deps::xinerama)
endif()
add_link_options($<$<NOT:$<BOOL:${WIN32}>>:LINKER:--as-needed>)
