// Wrapper tests run against the fake engine library, which records what the host asks of it.
#pragma once

#include "tests/host/fake_engine/fake_engine_test.h"

class WrapperTest : public testing_support::FakeEngineTest {};
