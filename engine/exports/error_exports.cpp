// LastError and ClearError, in libQuillon.so and in libQuillon2.so alike.
#include "engine/exports/door.h"
#include "quillon.h"

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

const char* LastError(void) {
    return exports::Door().LastError();
}

void ClearError(void) {
    exports::Door().ClearError();
}

}  // namespace exported
