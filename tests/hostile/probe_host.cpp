// The hostile host on the probe library (probe_library.cpp), whose one fault each Hostile.Probe test
// turns on: the host must fail the round and say why.
#include "tests/hostile/hostile.h"

int main(int argc, char** argv) {
    std::vector<hostile::Export> exports = {
        hostile::Describe<hostile::Handle(void)>("ProbeMake", "(void)"),
        hostile::Describe<void(hostile::Handle)>("ProbeDestroy", "(uintptr_t object)"),
        hostile::Describe<std::int32_t(hostile::Handle, std::int32_t)>("ProbeUse", "(uintptr_t object, int32_t value)"),
    };
    exports[0].makes = 0;
    exports[1].parameters[0].kind = 0;
    exports[1].destroysFirst = true;
    exports[2].parameters[0].kind = 0;
    hostile::Profile profile{"HostileProbe", {"object"}, std::move(exports), {}};
    // Its calls go past the recorder, which only the toolkit's libraries have.
    profile.recorded = false;
    return hostile::Main(argc, argv, std::move(profile));
}
