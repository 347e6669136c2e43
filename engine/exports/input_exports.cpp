// Exports of the polling keyboard and mouse reader.
#include "engine/exports/door.h"
#include "engine/core/input_reader.h"
#include "quillon.h"

using exports::Guarded;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void CaptureInput(void) {
    Guarded(__func__, [] { core::RequireUnbufferedInput().Capture(); });
}

int32_t KeyDown(int32_t keyCode) {
    return Guarded(__func__, [=] { return core::RequireUnbufferedInput().KeyDown(keyCode) ? 1 : 0; });
}

int32_t MouseButton(int32_t button) {
    return Guarded(__func__, [=] { return core::RequireUnbufferedInput().MouseButton(button) ? 1 : 0; });
}

int32_t MouseRelX(void) {
    return Guarded(__func__, [] { return core::RequireUnbufferedInput().MouseRelX(); });
}

int32_t MouseRelY(void) {
    return Guarded(__func__, [] { return core::RequireUnbufferedInput().MouseRelY(); });
}

}  // namespace exported
