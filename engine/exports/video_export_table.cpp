// libQuillon2.so's table of decorated names: the video exports alone, from the one list in quillon.h.
#include "platform/decorated_exports.h"
#include "quillon.h"

namespace {

#define QUILLON_EXPORT(Result, Name, Parameters)
#define QUILLON_VIDEO_EXPORT(Result, Name, Parameters) PLATFORM_DECORATED_EXPORT(Name),
const DecoratedExport kVideoExports[] = {
#include "quillon.h"
};

}  // namespace

PLATFORM_PUBLISH_DECORATED_EXPORTS(kVideoExports)
