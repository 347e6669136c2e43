// The plug-in's table of decorated names, built from the one list in fennick.h.
#include "platform/decorated_exports.h"
#include "samples/plugin/fennick.h"

namespace {

#define FENNICK_EXPORT(Result, Name, Parameters) PLATFORM_DECORATED_EXPORT(Name),
const DecoratedExport kExports[] = {
#include "samples/plugin/fennick.h"
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kExports)
