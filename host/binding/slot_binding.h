// Filling a typed function slot from a loaded library's table of decorated names.
#pragma once

#include "host/binding/uninitialized_function.h"
#include "platform/decorated_exports.h"
#include "platform/windows_loader.h"

namespace binding {

// A name the library does not publish (or no library at all) leaves the slot at the stub.
template <class Function>
void BindSlot(Function& slot, HMODULE module, const char* decoratedName) {
    FARPROC found = GetProcAddress(module, decoratedName);
    slot = found != nullptr ? reinterpret_cast<Function>(found) : Uninitialized<Function>();
}

}  // namespace binding

// Binds `slot` under "_Name@Bytes", the byte count taken from the slot's parameter list.
#define HOST_BIND_SLOT(slot, module, Result, Name, Parameters)                                           \
    {                                                                                                    \
        static constexpr platform::DecoratedName kName =                                                 \
            platform::Decorate(#Name, platform::ArgumentBytes(static_cast<Result(*) Parameters>(nullptr))); \
        binding::BindSlot(slot, module, kName.text);                                                     \
    }
