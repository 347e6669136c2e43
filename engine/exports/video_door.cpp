// The door of libQuillon2.so, which has no engine log: failures go to standard error.
#include <cstdio>

#include "engine/exports/door.h"
#include "recording/session.h"

namespace exports {

namespace {

void Report(const char* exportName, const std::string& reason) {
    std::fprintf(stderr, "Quillon2: %s: %s\n", exportName, reason.c_str());
    recording::NoteRefusal(exportName, reason);
}

}  // namespace

platform::ExportDoor& Door() {
    static platform::ExportDoor& door = *new platform::ExportDoor(Report);
    return door;
}

}  // namespace exports
