# find_package(Quillon): the installed libraries as imported targets, found from where this file is
# installed (P/lib/cmake/Quillon).
#   Quillon::Quillon  libQuillon.so, #include <quillon/quillon.h>
#   Quillon::OdeWrap  libOdeWrap.so, #include <quillon/odewrap.h>
# Quillon_DATA_DIR is P/share/quillon: media, configuration templates and quillon-api.json.
get_filename_component(_quillon_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(Quillon_DATA_DIR "${_quillon_prefix}/share/quillon")

foreach(_quillon_library Quillon OdeWrap)
    if(NOT TARGET Quillon::${_quillon_library})
        add_library(Quillon::${_quillon_library} SHARED IMPORTED)
        set_target_properties(Quillon::${_quillon_library} PROPERTIES
            IMPORTED_LOCATION "${_quillon_prefix}/lib/lib${_quillon_library}.so"
            INTERFACE_INCLUDE_DIRECTORIES "${_quillon_prefix}/include")
    endif()
endforeach()
unset(_quillon_library)
unset(_quillon_prefix)
