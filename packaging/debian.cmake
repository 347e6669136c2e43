# Debian packages of the install components: cpack -G DEB in the build folder (tests/packaging/ builds,
# installs and checks them). Dependencies on other packages come from the binaries (dpkg-shlibdeps);
# those on our own libraries, which the programs load at run time, are stated.
set(QUILLON_MAINTAINER "Quillon developers <quillon@example.org>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "Quillon developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev tools python)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLON_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillon.example.org")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# quillon-replay links the recorder of libquillon1; dpkg-shlibdeps runs in each package's staging folder
# and finds it in that package's, beside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../runtime/usr/lib)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libquillon${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# A shlibs file for the packages that link the libraries, and the loader's cache brought up to date.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "real-time 3D toolkit behind one flat C interface - libraries
libQuillon (rendering, GUI, physics and video behind exported functions and
handles), libQuillon2 (the video functions alone), libOdeWrap (ODE physics
behind a flat interface) and libQuillonRecorder (the call recorder they share),
with the media and configuration templates they start from.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libquillon-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_DEV_DESCRIPTION "real-time 3D toolkit behind one flat C interface - development files
The headers quillon/quillon.h and quillon/odewrap.h, the development links,
the pkg-config files quillon and quillon-odewrap and the CMake package Quillon.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME quillon-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_COMPONENT_TOOLS_DEPENDS runtime)
set(CPACK_COMPONENT_TOOLS_DESCRIPTION "real-time 3D toolkit behind one flat C interface - tools and samples
The sample programs quillon_demo and quillon_scene, the video converter
pvfmake and its player pvfplay, b3ddump, and quillon-replay, which replays a
recorded session.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-quillon)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11)")
set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)
configure_file(debian/python-prerm.in ${CMAKE_CURRENT_BINARY_DIR}/debian/python/prerm @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/python/prerm)
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "real-time 3D toolkit behind one flat C interface - Python package
The quillon package: every export of the toolkit's libraries as a Python
function, typed from the API description, through ctypes.")

# Every package carries the copyright and the changelog in its documentation folder.
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog COMMAND_ERROR_IS_FATAL ANY)
foreach(component runtime dev tools python)
    string(TOUPPER ${component} upper)
    install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
            DESTINATION share/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
endforeach()

include(CPack)
