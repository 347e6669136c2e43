// Reading through stdio, because it tells a read failure (a directory, a device error) from the end.
#include "host/glue/file_bytes.h"

#include <cstdio>
#include <memory>

namespace host {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string text;
    char block[4096];
    std::size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) text.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

}  // namespace host
