// A temporary file beside the target, renamed over it once it is complete.
#include "tools/pvfmake/replace_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/runtime_error.h"

namespace pvf {

void ReplaceFile(const std::string& fileName, const std::function<void(std::ostream&)>& write) {
    // The temporary is fileName plus ".part" and the process id, as in "out.pvf.part4242"; trunc
    // empties any file already under that name.
    const std::string temporary = fileName + ".part" + std::to_string(getpid());
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw platform::RuntimeError("Cannot create \"" + fileName + "\": " + std::strerror(errno));
    }
    try {
        write(out);
        // Closing flushes the buffered bytes, so a refused write can show in the stream state only
        // after close.
        out.close();
        if (!out) throw platform::RuntimeError("Error writing to stream");
    } catch (...) {
        out.close();
        std::error_code ignored;
        // The error_code overload keeps this cleanup from throwing over the exception being
        // rethrown.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    std::error_code renamed;
    // std::filesystem::rename replaces an existing fileName; on failure the temporary is removed
    // so nothing is left beside it.
    std::filesystem::rename(temporary, fileName, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw platform::RuntimeError("Cannot replace \"" + fileName + "\": " + renamed.message());
    }
}

}  // namespace pvf
