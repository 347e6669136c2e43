// QuillonVersion, in libQuillon.so and in libQuillon2.so alike.
#include "platform/version.h"
#include "quillon.h"

int32_t QuillonVersion(void) {
    return QUILLON_VERSION_NUMBER;
}
