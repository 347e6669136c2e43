// QuillonVersion, in libQuillon.so and in libQuillon2.so alike.
#include "platform/version.h"
#include "quillon.h"

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t QuillonVersion(void) {
    return QUILLON_VERSION_NUMBER;
}

}  // namespace exported
