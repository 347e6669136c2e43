// The host runtime's start-up, run once before a program's own work.
#pragma once

namespace binding {

// Starts the host runtime's units in their import order, makes the process-wide lists and binds
// the engine library "Quillon.dll". A missing library or name is not reported here: the first call
// of an unbound function raises "Attempt to call uninitialized function pointer". Runs once; later
// calls do nothing.
void StartHostRuntime();

}  // namespace binding
