# cmake -DPROGRAM=<QtTest program> -DTIMEOUT=<seconds> -P RunQtTest.cmake
# Runs one QtTest program for CTest and passes only when both hold: it ended
# with exit code 0, and QtTest printed its totals with no failure. The exit
# code alone lets a program that ends early with 0 (before QtTest ran all its
# cases) pass; the totals alone let a crash or a sanitizer's report after them
# pass. The output is passed through as it comes.
execute_process(COMMAND "${PROGRAM}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE
    TIMEOUT ${TIMEOUT})
get_filename_component(name "${PROGRAM}" NAME)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${name} ended with: ${result}")
endif()
# The last totals line: a test may pass on the output of a QtTest child.
string(REGEX MATCHALL "Totals: [0-9]+ passed, [0-9]+ failed" totals "${out}")
list(LENGTH totals count)
if(count EQUAL 0)
    message(FATAL_ERROR "${name} ended with 0 before QtTest printed its totals: cases did not run")
endif()
list(GET totals -1 last)
if(NOT last MATCHES ", 0 failed$")
    message(FATAL_ERROR "${name}: ${last}")
endif()
