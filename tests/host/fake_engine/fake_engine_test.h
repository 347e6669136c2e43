// A test fixture whose host slots are bound to the fake engine library, with no calls recorded yet.
#pragma once

#include <gtest/gtest.h>

#include "tests/host/fake_engine/fake_engine.h"

namespace testing_support {

class FakeEngineTest : public ::testing::Test {
protected:
    FakeEngine engine_;
};

}  // namespace testing_support
