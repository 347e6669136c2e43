// Exports of the polling keyboard and mouse reader.
#include "engine/exports/door.h"
#include "engine/gui/input_reader.h"
#include "quillon.h"

using exports::Guarded;

void CaptureInput(void) {
    Guarded(__func__, [] { gui::RequireUnbufferedInput().Capture(); });
}

int32_t KeyDown(int32_t keyCode) {
    return Guarded(__func__, [=] { return gui::RequireUnbufferedInput().KeyDown(keyCode) ? 1 : 0; });
}

int32_t MouseButton(int32_t button) {
    return Guarded(__func__, [=] { return gui::RequireUnbufferedInput().MouseButton(button) ? 1 : 0; });
}

int32_t MouseRelX(void) {
    return Guarded(__func__, [] { return gui::RequireUnbufferedInput().MouseRelX(); });
}

int32_t MouseRelY(void) {
    return Guarded(__func__, [] { return gui::RequireUnbufferedInput().MouseRelY(); });
}
