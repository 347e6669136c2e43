// A host recorded through QUILLON_RECORD that starts a program of its own halfway through its run: itself
// again with "--child", in the environment it was given, the way a game starts a helper.
//
//     recorded_host [FILE]    makes a world, runs its child, sets the world's gravity to (1, 2, 3)
//     recorded_host --child   makes a world and sets its gravity to (7, 7, 7), three times
//
// With FILE the child is started with QUILLON_RECORD=FILE put back into its environment, as a host that
// keeps its own copy of the environment (Python's os.environ) hands it on.
// The child makes more calls than its parent, so that a child recording into the same file leaves
// records of its own behind the parent's. Answers 0, or the child's status when the child failed.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "odewrap/odewrap.h"

extern char** environ;

namespace {

int RunChild(const char* self, const char* recordInto) {
    char childOption[] = "--child";
    char* arguments[] = {const_cast<char*>(self), childOption, nullptr};
    if (recordInto != nullptr) setenv("QUILLON_RECORD", recordInto, 1);
    pid_t child = 0;
    if (const int error = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ); error != 0) {
        std::fprintf(stderr, "recorded_host: cannot start its child: %s\n", std::strerror(error));
        return 10;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        std::fprintf(stderr, "recorded_host: its child did not end normally (status %d)\n", status);
        return 11;
    }
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
    const bool child = argc == 2 && std::strcmp(argv[1], "--child") == 0;
    const char* recordInto = argc == 2 && !child ? argv[1] : nullptr;
    const OdeHandle world = odeWorldCreate();
    if (world == 0) {
        std::fprintf(stderr, "recorded_host: no world: %s\n", LastError());
        return 12;
    }
    if (child) {
        for (int i = 0; i < 3; ++i) odeWorldSetGravity(world, 7, 7, 7);
        return 0;
    }
    if (const int status = RunChild(argv[0], recordInto); status != 0) return status;
    odeWorldSetGravity(world, 1, 2, 3);
    return 0;
}
