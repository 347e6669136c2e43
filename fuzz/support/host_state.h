// The host's process-wide objects, dropped between fuzz inputs so that each input starts from nothing.
#pragma once

namespace fuzz_support {

// Releases every script handle and its object, frees every group and forgets the names handed out.
// The host keeps these for the whole process by design; a fuzzer that kept them would carry one
// input's objects into the next, so that a finding could not be replayed on its own, and the leak check
// at exit would count the groups of the last input once the list holding them is gone.
void ForgetHostObjects();

}  // namespace fuzz_support
