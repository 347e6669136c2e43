// WriteText reads through the process-wide glue, as every host function does.
#include "host/glue/write_text.h"

#include "host/glue/host_function_guard.h"
#include "host/glue/process_glue.h"
#include "platform/console.h"

namespace host {

namespace {

int PrintArgument(lua_State* state) {
    platform::PrintLine(ProcessGlue().GetString(state, 1));
    return 0;
}

}  // namespace

int WriteText(lua_State* state) { return Guarded<PrintArgument>(state); }

}  // namespace host
