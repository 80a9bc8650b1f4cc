# Libraries that the window program binds by a bare name and calls through one stdcall export:
# the skin engine, and the libraries that stand in for it in the tests and the benchmark.
#
# wavoro_plain_exports(target): in the 32-bit build --kill-at drops the @n that stdcall adds to
# an export's name, so that the library exports the plain name the program looks up.
function(wavoro_plain_exports target)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(${target} PRIVATE -Wl,--kill-at)
    endif()
endfunction()

# wavoro_window_library(target): linked as the skin engine is: small (-Os, no C++ exceptions or
# RTTI), symbols stripped, marked as a library of the GUI subsystem like the program that loads
# it, with plain export names.
function(wavoro_window_library target)
    target_compile_options(${target} PRIVATE -Os -fno-exceptions -fno-rtti)
    target_link_options(${target} PRIVATE -s -Wl,--subsystem,windows)
    wavoro_plain_exports(${target})
endfunction()
