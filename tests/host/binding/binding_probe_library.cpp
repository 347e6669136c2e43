// An engine library that exports a few names, one under a wrong decoration, and records its calls.
#include <cstdint>
#include <string>

#include "platform/decorated_exports.h"

using EngineHandle = std::uintptr_t;

namespace {
std::string calls;
}

extern "C" {
__attribute__((visibility("default"))) void PositionNode(EngineHandle node, float x, float y, float z) {
    calls += "PositionNode " + std::to_string(node) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
             std::to_string(z) + ";";
}
__attribute__((visibility("default"))) EngineHandle CreateSceneNode(const char* name) {
    calls += std::string("CreateSceneNode ") + name + ";";
    return 42;
}
__attribute__((visibility("default"))) float CameraX(EngineHandle) { return 2.5f; }
// Exported with one argument too many: "_InitOgre2@4" is not the name the host looks for.
__attribute__((visibility("default"))) void InitOgre2(std::int32_t) { calls += "InitOgre2;"; }
__attribute__((visibility("default"))) const char* ProbeCalls() { return calls.c_str(); }
}

namespace {
const DecoratedExport kExports[] = {
    PLATFORM_DECORATED_EXPORT(PositionNode),
    PLATFORM_DECORATED_EXPORT(CreateSceneNode),
    PLATFORM_DECORATED_EXPORT(CameraX),
    PLATFORM_DECORATED_EXPORT(InitOgre2),
    PLATFORM_DECORATED_EXPORT(ProbeCalls),
};
}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
