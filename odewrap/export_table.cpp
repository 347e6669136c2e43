// The library's table of decorated names, built from the one list in odewrap.h.
#include "odewrap/odewrap.h"
#include "platform/decorated_exports.h"

namespace {

#define ODEWRAP_EXPORT(Result, Name, Parameters) PLATFORM_DECORATED_EXPORT(Name),
const DecoratedExport kExports[] = {
#include "odewrap/odewrap.h"
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
