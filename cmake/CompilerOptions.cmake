set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Neither maths option changes a result; they let loops with a square root or a comparison be vectorised.
add_compile_options(-Wall -Wextra -Werror -fno-math-errno -fno-trapping-math)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Tables use designated initialisers and leave out what keeps its default. GCC 12 misreads inlined library code
    # as overlapping or out of bounds; the sanitizer builds check the real thing.
    add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-maybe-uninitialized)
else()
    add_compile_options(-Wno-error -Wno-missing-field-initializers)
endif()

if(TAVOLIN_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer")
    add_compile_options(-fsanitize=${TAVOLIN_SANITIZERS} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TAVOLIN_SANITIZERS} -fuse-ld=gold) # these files are large, and gold is quicker
    set(TAVOLIN_HOT_OPTIONS "")
    set(TAVOLIN_TEST_OPTIONS -O0)
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
    set(TAVOLIN_HOT_OPTIONS -O3)
    set(TAVOLIN_TEST_OPTIONS -O1)
endif()
if(TAVOLIN_UNITY)
    # Meant for headers, which the sources of a unit look like.
    add_compile_options(-Wno-subobject-linkage)
endif()
if(TAVOLIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)
if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601 _USE_MATH_DEFINES)
    add_link_options(-static)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # A function's cold half can be empty. Its unwind entry then hides the next one from the run time's search,
        # and an exception that passes there ends the process.
        add_compile_options(-fno-reorder-blocks-and-partition)
    endif()
elseif(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # A "unique" symbol would pin a plug-in in the host's process for good.
    add_compile_options(-fno-gnu-unique)
endif()
