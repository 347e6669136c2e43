// An engine library whose first start-up step answers but whose second one is missing: "_InitOgre@0" is in
// its table of decorated names, "_InitOgre2@0" is not, though a plain "InitOgre2" symbol exists.
#include <cstdint>
#include <string>

#include "platform/decorated_exports.h"

namespace {
std::string calls;
}

extern "C" {
__attribute__((visibility("default"))) std::int32_t InitOgre() {
    calls += "InitOgre;";
    return 1;
}
// Only the table publishes functions to the host: a symbol of the right plain name must not be bound.
__attribute__((visibility("default"))) void InitOgre2() { calls += "InitOgre2;"; }
__attribute__((visibility("default"))) const char* EngineCalls() { return calls.c_str(); }
}

namespace {
const DecoratedExport kExports[] = {
    PLATFORM_DECORATED_EXPORT(InitOgre),
    PLATFORM_DECORATED_EXPORT(EngineCalls),
};
}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
