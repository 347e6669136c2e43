# What a tree built with QUILLON_SANITIZE gives the programs of ours that it runs: the tests, and the tools
# that run during the build. Processes a test starts (samples, pvfmake, hosts, Python's children) inherit it.
# Any report ends the process with a failure. Two things are let through, both in third-party code:
# - leaks inside the libraries named in leaks.supp, each with its reason;
# - in processes that start OGRE, ASan's alloc-dealloc-mismatch check: OGRE 1.12 frees with delete[] what its
#   own image codec got from malloc (Codec_STBI, when an image is written), and this ASan cannot suppress
#   that report by library. Programs that only link OGRE and never start it keep the check.
# Without QUILLON_SANITIZE both launchers are empty and programs run as they are.
set(QUILLON_RUN "")
set(QUILLON_RUN_WITH_ENGINE "")
if(QUILLON_SANITIZE)
    set(QUILLON_RUN ${CMAKE_COMMAND} -E env
        "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leaks.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    set(QUILLON_RUN_WITH_ENGINE ${QUILLON_RUN} "ASAN_OPTIONS=alloc_dealloc_mismatch=0")
endif()

# Marks a test program whose process starts OGRE (linked or bound at run time), or that runs a program that does.
# Call it before the program's tests are added (gtest_discover_tests reads the launcher when called).
function(quillon_starts_engine target)
    if(QUILLON_SANITIZE)
        set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${QUILLON_RUN_WITH_ENGINE})
    endif()
endfunction()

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
