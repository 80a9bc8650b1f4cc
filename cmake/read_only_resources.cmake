# wavoro_read_only_resources(target): after each link of the Windows program or library, its
# resource section is marked read-only (read_only_resources.py: GNU ld marks it writable).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(wavoro_read_only_resources target)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/read_only_resources.py
                               $<TARGET_FILE:${target}>
                       VERBATIM)
endfunction()
