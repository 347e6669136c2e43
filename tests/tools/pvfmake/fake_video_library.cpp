// A stand-in for libQuillon2.so that lacks names, as a broken installation would.
#include <cstdint>

#include "platform/decorated_exports.h"

extern "C" {
__attribute__((visibility("default"))) void InitAvi() {}
__attribute__((visibility("default"))) std::int32_t OpenAvi(const char*) { return 1; }
__attribute__((visibility("default"))) const std::uint8_t* GrabFrame(std::int32_t) {
    static std::uint8_t frame[256 * 256 * 3];
    return frame;
}
}

namespace {
const DecoratedExport kExports[] = {
    PLATFORM_DECORATED_EXPORT(InitAvi),
    PLATFORM_DECORATED_EXPORT(OpenAvi),
#ifndef WITHOUT_GRAB_FRAME
    PLATFORM_DECORATED_EXPORT(GrabFrame),
#endif
};
}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
