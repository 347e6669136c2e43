// The library's table of decorated names, built from the one list in quillon.h.
#include "platform/decorated_exports.h"
#include "quillon.h"

namespace {

#define QUILLON_EXPORT(Result, Name, Parameters) PLATFORM_DECORATED_EXPORT(Name),
const DecoratedExport kExports[] = {
#include "quillon.h"
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
