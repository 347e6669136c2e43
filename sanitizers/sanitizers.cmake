# What a tree built with QUILLON_SANITIZE gives the programs of ours that it runs: the tests, and the tools
# that run during the build. Processes a test starts (samples, pvfmake, hosts, Python's children) inherit it.
# Any report ends the process with a failure; every check is on in every process. Only leaks inside the
# third-party libraries named in leaks.supp are let through, each with its reason.
# Without QUILLON_SANITIZE the launcher is empty and programs run as they are.
set(QUILLON_RUN "")
if(QUILLON_SANITIZE)
    set(QUILLON_RUN ${CMAKE_COMMAND} -E env
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Marks a target that draws with OpenGL: in a sanitized tree it keeps Mesa's libraries loaded until the
# process ends (keep_gl_driver_loaded.cpp says why). `scope` is PRIVATE for a program or shared library,
# INTERFACE for a static library, whose users then get it.
set(QUILLON_SANITIZERS_DIR ${CMAKE_CURRENT_LIST_DIR})
function(quillon_draws_with_gl target scope)
    if(QUILLON_SANITIZE)
        target_sources(${target} ${scope} ${QUILLON_SANITIZERS_DIR}/keep_gl_driver_loaded.cpp)
        target_link_libraries(${target} ${scope} ${CMAKE_DL_LIBS})
    endif()
endfunction()

# Source files that use std::regex. With the sanitizers' checks in them, GCC 12 reports the std::function
# members of std::regex's own compiler state as maybe uninitialised: a false positive inside the standard
# library, not in the files. In a sanitized GCC tree that one warning is off for these files only.
function(quillon_uses_std_regex)
    if(QUILLON_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-maybe-uninitialized)
    endif()
endfunction()
