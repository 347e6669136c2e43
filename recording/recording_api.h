// The recorder is one library shared by the three libraries of a process and by the replayer, so that
// they all write to, and replay from, one recording.
#pragma once

#define RECORDING_API __attribute__((visibility("default")))
