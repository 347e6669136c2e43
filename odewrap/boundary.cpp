// ODE's start-up with handlers that throw, and the boundary's report.
#include "odewrap/boundary.h"

#include <ode/ode.h>

#include <cstdarg>
#include <cstdio>

#include "recording/session.h"

namespace odewrap {

namespace {

bool started = false;

std::string Format(const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

// ODE calls abort() when an error or debug handler returns, so these never return.
void ThrowRefusal(int, const char* format, va_list arguments) { throw Refusal(Format(format, arguments)); }

void PrintMessage(int, const char* format, va_list arguments) {
    std::fprintf(stderr, "OdeWrap: ODE: %s\n", Format(format, arguments).c_str());
}

}  // namespace

void StartOde() {
    if (started) return;
    dInitODE2(0);
    dAllocateODEDataForThread(dAllocateMaskAll);
    dSetErrorHandler(&ThrowRefusal);
    dSetDebugHandler(&ThrowRefusal);
    dSetMessageHandler(&PrintMessage);
    started = true;
}

void StopOde() {
    if (!started) return;
    dCloseODE();
    started = false;
}

platform::ExportDoor& Door() {
    static platform::ExportDoor& door = *new platform::ExportDoor([](const char* function, const std::string& reason) {
        std::fprintf(stderr, "OdeWrap: %s: %s\n", function, reason.c_str());
        recording::NoteRefusal(function, reason);
    });
    return door;
}

}  // namespace odewrap
