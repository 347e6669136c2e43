# quillon_library_interface(target)
# Makes the shared library `target` a versioned system library: SONAME lib<target>.so.<major> on the
# file lib<target>.so.<major>.<minor>.<patch>, with the development link lib<target>.so beside it; and a
# linker version script written from its exports in the API description (quillon-api.json), which
# publishes them and the table of decorated names under the library's version node and keeps every
# other symbol inside the library; and its exported functions as the recorder's wrappers around the
# library's own (namespace `exported`), written from the same description. Call it where the target is created.
function(quillon_library_interface target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    set(generator ${PROJECT_SOURCE_DIR}/tools/apidesc/version_script.py)
    add_custom_command(OUTPUT ${script}
        COMMAND ${QUILLON_PYTHON} ${generator} --description ${QUILLON_API_DESCRIPTION} --library ${target}
                --output ${script}
        DEPENDS ${generator} ${QUILLON_API_DESCRIPTION}
        COMMENT "Writing the version script of lib${target}.so")
    set(wrappers ${CMAKE_CURRENT_BINARY_DIR}/${target}_recorded_exports.cpp)
    set(recorder ${PROJECT_SOURCE_DIR}/tools/apidesc/recorded_exports.py)
    add_custom_command(OUTPUT ${wrappers}
        COMMAND ${QUILLON_PYTHON} ${recorder} --description ${QUILLON_API_DESCRIPTION} --wrappers ${target} ${wrappers}
        DEPENDS ${recorder} ${QUILLON_API_DESCRIPTION}
        COMMENT "Writing the recorded exports of lib${target}.so")
    target_sources(${target} PRIVATE ${script} ${wrappers})
    target_link_libraries(${target} PRIVATE QuillonRecorder)
    add_dependencies(${target} quillon_api_description)
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${script})
    target_link_options(${target} PRIVATE -Wl,--version-script=${script})
    # clang links no sanitizer or coverage runtime into a shared library, so there its calls stay open
    # until a program supplies the runtime; gcc links it, and every other symbol must be found at link time.
    if(NOT (QUILLON_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()
