// The process-wide glue, made once.
#include "host/glue/process_glue.h"

namespace host {

void StartScriptGlue() { ProcessGlue(); }

ScriptGlue& ProcessGlue() {
    static const std::unique_ptr<ScriptGlue> glue = ScriptGlue::Create();
    return *glue;
}

}  // namespace host
