# Runs the test host as a user would. Takes YHOST (a command line), PLUGIN and SCRATCH (a folder).
function(expect status pattern)
    execute_process(COMMAND ${YHOST} ${ARGN} WORKING_DIRECTORY ${SCRATCH} RESULT_VARIABLE result
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL status OR NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "yhost ${ARGN}: status ${result}, and printed\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/text.so "no library")
set(ENV{XDG_CONFIG_HOME} ${SCRATCH})

expect(0 "^Usage: " --help)
expect(0 "Wrote first.wav" ${PLUGIN}.so --set 0=0.25 --output first.wav --save-state state)
expect(0 " 0  [^\n]* 0.2500 " ${PLUGIN}.vst3 --state state --list --output second.wav)
file(SHA1 ${SCRATCH}/first.wav first)
file(SHA1 ${SCRATCH}/second.wav second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the two interfaces rendered different files")
endif()
expect(0 "Wrote third.wav" ${PLUGIN}.so --input first.wav --output third.wav)

expect(1 "^yhost: missing.so: no such file\n$" missing.so)
expect(1 "^yhost: text.so: not a library[^\n]*\n$" text.so)
expect(1 "^yhost: [^\n]* no parameter \"Nonsense\"\n$" ${PLUGIN}.so --set Nonsense=1)
expect(1 "^yhost: text.so: not a state[^\n]*\n$" ${PLUGIN}.so --state text.so)
