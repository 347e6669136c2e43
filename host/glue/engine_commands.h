// The engine commands that scripts call: groups, entities, scene files, the display, handles and keys.
#pragma once

#include "host/glue/script_glue.h"

namespace host {

// Registers, in this order: "CreateGroup", "GroupAdd", "LoadEntity", "GroupCount", "GroupGet",
// "GroupFind", "InitDisplay", "FreeResource", "LoadScene", "CreateInput", "KeyDown". Host objects
// reach scripts as handles (object_handles.h); a handle that names no object or an object of the
// wrong kind, an index outside a group, and any run-time error of the engine binding end the
// running chunk with a Lua error that names the command.
void RegisterCommands(ScriptGlue& glue);

}  // namespace host
