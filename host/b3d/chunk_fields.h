// Reads the fields and records that a chunk of a known tag carries before its nested chunks.
#pragma once

#include <string_view>

#include "host/b3d/dump_printer.h"

namespace b3d {

// Reads the fields of the chunk just opened into the model lists; a tag the reader does not
// know has no fields. The dump lines go to fieldDump, one level inside the chunk's own line.
void ReadChunkFields(std::string_view tag, const DumpPrinter& fieldDump);

}  // namespace b3d
