// Linked into the programs and libraries of sanitized trees that draw with OpenGL.
//
// Mesa keeps what it allocates while the first GL context is set up in the globals of its GLX
// library and of its software driver. Both are unloaded before the process ends (OGRE unloads its
// GL render system at shutdown, and the GLX library unloads the driver when its display closes);
// those allocations are then held by nothing that LeakSanitizer can see, and its reports can only
// say "<unknown module>", which no suppression can name. Keeping both mapped until the process ends
// leaves the allocations reachable, as they are in a program that never lets go of its display.
#include <dlfcn.h>

#include <initializer_list>

namespace {

[[gnu::constructor]] void KeepGlDriverLoaded() {
    // A library that is not there (another vendor's driver, or none) has nothing to keep; a leak
    // in it is still reported, so nothing is hidden.
    for (const char* library : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

}  // namespace
