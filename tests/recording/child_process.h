// A forked child that records, and what it said on standard error (where the recorder reports).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace recording::testing {

struct ChildEnd {
    int status = -1;  // as waitpid gives it; -1 when no child could be started
    std::string said;
};

// Runs `body` in a forked child with its standard error in a pipe, and waits for the child to end.
// `body` never returns: it ends the child with _exit, exec or a signal.
template <typename Body>
ChildEnd RunInChild(Body&& body) {
    ChildEnd end;
    int ends[2];
    if (pipe(ends) != 0) return end;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        body();
        _exit(126);
    }
    close(ends[1]);
    char buffer[512];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) end.said.append(buffer, static_cast<std::size_t>(count));
    close(ends[0]);
    if (child > 0 && waitpid(child, &end.status, 0) != child) end.status = -1;
    return end;
}

}  // namespace recording::testing
