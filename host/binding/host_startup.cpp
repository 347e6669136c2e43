// The order in which the host runtime's units start.
#include "host/binding/host_startup.h"

#include "host/binding/engine_binding.h"
#include "host/binding/host_globals.h"
#include "host/glue/process_glue.h"
#include "host/ode/ode_binding.h"
#include "host/wrappers/gui_widget.h"
#include "platform/windows_loader.h"

namespace binding {

HostGlobals& Globals() {
    // Never destroyed: what it lists lives until the process ends, and a list destroyed at exit would
    // drop the last pointers to bodies and widgets that other static objects may still reach.
    static HostGlobals* globals = new HostGlobals();
    return *globals;
}

void StartHostRuntime() {
    static bool started = false;
    if (started) return;
    started = true;

    // The units this one imports start first, in import order. The XML document library and the
    // script engine keep no process-wide state of their own, so they have nothing to run.
    host::StartScriptGlue();  // the process-wide glue, with its script engine started
    StartOdeBinding();

    Globals();  // the process-wide lists, all empty
    // Loaded once ahead of binding and kept for the life of the process; binding loads it again.
    LoadLibraryA("Quillon.dll");
    host::RootWidget();  // handle 0 until Gui::Init gives it the GUI root window's handle
    BindEngine();
}

}  // namespace binding
