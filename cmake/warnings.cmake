# wavoro_target_defaults(target): the language level, warnings as errors and the
# character sets of one of our own targets.
# The program's code page 936 (GBK) texts are spelled as byte escapes, the readable text in a
# comment beside them ("\xb4\xb4\xbd\xa8" // 创建), because clang (the asan configuration) can only
# produce UTF-8 literals: so every compiler gives the same bytes, and the program's own code
# needs no execution character set. The test programs (under tests/) are built with GCC's GBK
# execution character set, so that their expected texts can be written as they read.
function(wavoro_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_20)
    get_target_property(dir ${target} SOURCE_DIR)
    set(charset -finput-charset=UTF-8)
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
        list(APPEND charset -fexec-charset=GBK)
    endif()
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX,C>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror>
        $<$<COMPILE_LANG_AND_ID:CXX,GNU>:${charset}>
        $<$<COMPILE_LANG_AND_ID:C,GNU>:${charset}>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
