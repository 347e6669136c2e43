// A started engine for benchmarks: an X server and a working folder of its own, the dialog accepted.
#pragma once

#include <cstdio>

#include "quillon.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace bench_support {

class EngineSession {
public:
    EngineSession() {
        testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
        started_ = InitOgre() == 1;
        if (!started_) std::fprintf(stderr, "the engine did not start; see %s/Ogre.log\n", folder_.Path().c_str());
    }

    bool Started() const { return started_; }

private:
    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
    bool started_ = false;
};

}  // namespace bench_support
