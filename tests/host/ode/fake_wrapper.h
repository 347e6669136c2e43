// Recording fakes in the ODE slots, so a test sees each wrapper call the host makes and its order.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/ode/ode_binding.h"

namespace ode_testing {

inline std::string& Calls() {
    static std::string calls;
    return calls;
}

// Appends "name argument argument ...;" to the call log.
template <class... Arguments>
void Log(const char* name, Arguments... arguments) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << arguments), ...);
    line << ';';
    Calls() += line.str();
}

// Every test starts and ends with unbound slots and an empty log; the test puts in the fakes it needs.
class FakeWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        binding::Ode() = binding::OdeFunctions{};
        Calls().clear();
    }
    void TearDown() override { binding::Ode() = binding::OdeFunctions{}; }

    binding::OdeFunctions& ode = binding::Ode();
};

}  // namespace ode_testing
