// The process-wide glue, through which every host function reads its arguments and pushes its results.
#pragma once

#include "host/glue/script_glue.h"

namespace host {

// The glue unit's start-up: makes the process-wide glue, its engine started and "WriteText"
// registered in it. Later calls do nothing.
void StartScriptGlue();

// The process-wide glue; made here on first use when start-up has not run. It lives until the
// process ends.
ScriptGlue& ProcessGlue();

}  // namespace host
