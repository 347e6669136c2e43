// An engine started through the exports, with the last error and standard error at hand: what a host
// that hands the library bad handles and numbers sees.
#pragma once

#include <string>

#include "tests/engine/engine_fixture.h"

class DoorTest : public EngineTest {
protected:
    void SetUp() override {
        camera_ = StartWithCamera();
        ASSERT_NE(camera_, 0u);
        ClearError();
    }

    // The last error after `call`, which must leave one; the error is cleared again for the next call.
    template <class Call>
    std::string ErrorOf(Call&& call) {
        ClearError();
        call();
        std::string error = LastError();
        ClearError();
        return error;
    }

    static std::string Hex(EngineHandle handle) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(handle));
        return text;
    }

    EngineHandle camera_ = 0;
};
