// Exports of the polling keyboard and mouse reader.
#include "engine/exports/boundary.h"
#include "engine/gui/input_reader.h"
#include "quillon.h"

using exports::Guarded;

void CaptureInput(void) {
    Guarded("CaptureInput", [] { gui::RequireUnbufferedInput().Capture(); });
}

int32_t KeyDown(int32_t keyCode) {
    return Guarded("KeyDown", [=] { return gui::RequireUnbufferedInput().KeyDown(keyCode) ? 1 : 0; });
}

int32_t MouseButton(int32_t button) {
    return Guarded("MouseButton", [=] { return gui::RequireUnbufferedInput().MouseButton(button) ? 1 : 0; });
}

int32_t MouseRelX(void) {
    return Guarded("MouseRelX", [] { return gui::RequireUnbufferedInput().MouseRelX(); });
}

int32_t MouseRelY(void) {
    return Guarded("MouseRelY", [] { return gui::RequireUnbufferedInput().MouseRelY(); });
}
