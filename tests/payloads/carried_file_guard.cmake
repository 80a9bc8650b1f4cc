# The program writes the skin engine and the skin file it carries over the ones on the disk at
# every start, so a build that would carry an empty or missing one must stop, and the check of
# the program file must refuse one:
#   - configuring a Windows build without the native configuration (no skin file) fails;
#   - the carried files' source does not compile with an empty file, or with none;
#   - check_program_file.py refuses an empty file even where the program carries one.
# Run with cmake -P; the -D arguments are set by tests/payloads/CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(empty ${WORK_DIR}/empty.bin)
set(full ${WORK_DIR}/full.bin)
file(WRITE ${empty} "")
file(WRITE ${full} "MZ")

set(failures 0)
# expect(NAME SUCCEEDS|FAILS [MESSAGE text] COMMAND ...): runs the command and checks its
# outcome and, for a failure, that its output names the reason.
function(expect name outcome)
    cmake_parse_arguments(ARG "" "MESSAGE" "COMMAND" ${ARGN})
    execute_process(COMMAND ${ARG_COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    set(ok TRUE)
    if(outcome STREQUAL "SUCCEEDS" AND NOT rc EQUAL 0)
        set(ok FALSE)
    elseif(outcome STREQUAL "FAILS")
        if(rc EQUAL 0)
            set(ok FALSE)
        elseif(ARG_MESSAGE)
            string(FIND "${out}" "${ARG_MESSAGE}" at)
            if(at LESS 0)
                set(ok FALSE)
            endif()
        endif()
    endif()
    if(ok)
        message(STATUS "ok: ${name}")
    else()
        message(STATUS "FAILED: ${name} (wanted: ${outcome} ${ARG_MESSAGE}; exit ${rc})\n${out}")
        math(EXPR n "${failures} + 1")
        set(failures ${n} PARENT_SCOPE)
    endif()
endfunction()

expect("a Windows build without WAVORO_HOST_DIR is not configured" FAILS
       MESSAGE "WAVORO_HOST_DIR is not set"
       COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/configure -G Ninja -Wno-dev
               -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})

# The carried files' source, compiled with the given engine and skin file (none when "-").
set(source ${SOURCE_DIR}/payloads/carried_files.cpp)
foreach(case "full;full;SUCCEEDS;"
             "empty;full;FAILS;the carried file ${empty} is empty"
             "full;empty;FAILS;the carried file ${empty} is empty"
             "-;full;FAILS;no skin engine or no skin file"
             "full;-;FAILS;no skin engine or no skin file")
    list(GET case 0 engine)
    list(GET case 1 skin)
    list(GET case 2 outcome)
    list(GET case 3 reason)
    set(definitions -DWAVORO_BANNER_FILE="${SOURCE_DIR}/payloads/art/banner.jpg")
    if(NOT engine STREQUAL "-")
        list(APPEND definitions -DWAVORO_SKIN_ENGINE_FILE="${${engine}}")
    endif()
    if(NOT skin STREQUAL "-")
        list(APPEND definitions -DWAVORO_SKIN_FILE="${${skin}}")
    endif()
    set(message)
    if(reason)
        set(message MESSAGE "${reason}")
    endif()
    expect("carried files with engine ${engine}, skin file ${skin}" ${outcome} ${message}
           COMMAND ${COMPILER} -std=c++20 -I${SOURCE_DIR} ${definitions} -c ${source}
                   -o ${WORK_DIR}/carried_files.o)
endforeach()

set(check ${SOURCE_DIR}/tests/payloads/check_program_file.py)
expect("the program file check with the built files" SUCCEEDS
       COMMAND ${PYTHON} ${check} ${PROGRAM} ${ICON} ${MACHINE} ${ENGINE} ${SKIN_FILE})
foreach(which "${empty};${SKIN_FILE}" "${ENGINE};${empty}")
    expect("the program file check with an empty carried file" FAILS MESSAGE "${empty} is empty"
           COMMAND ${PYTHON} ${check} ${PROGRAM} ${ICON} ${MACHINE} ${which})
endforeach()
expect("the program file check with one carried file" FAILS
       COMMAND ${PYTHON} ${check} ${PROGRAM} ${ICON} ${MACHINE} ${ENGINE})

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} failed")
endif()
