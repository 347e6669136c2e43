// LoadLibraryA and GetProcAddress over dlopen and the libraries' tables of decorated names.
#include "platform/windows_loader.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/decorated_exports.h"
#include "platform/version.h"

namespace platform {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    }
    return true;
}

using NameTable = std::unordered_map<std::string_view, FARPROC>;

// The module's own table: dlsym also searches a library's dependencies, and a table found there
// would publish another library's functions under this module's handle.
const DecoratedExportTable* OwnTable(HMODULE module) {
    using TableFunction = const DecoratedExportTable* (*)();
    void* symbol = dlsym(module, PLATFORM_DECORATED_EXPORTS_SYMBOL);
    if (symbol == nullptr) return nullptr;
    link_map* map = nullptr;
    Dl_info info{};
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || dladdr(symbol, &info) == 0) return nullptr;
    if (map == nullptr || info.dli_fbase != reinterpret_cast<void*>(map->l_addr)) return nullptr;
    return reinterpret_cast<TableFunction>(symbol)();
}

const NameTable& TableOf(HMODULE module) {
    static std::unordered_map<HMODULE, NameTable> tables;
    auto [entry, inserted] = tables.try_emplace(module);
    if (inserted) {
        if (const DecoratedExportTable* table = OwnTable(module)) {
            for (std::size_t i = 0; i < table->count; ++i) {
                entry->second.emplace(table->entries[i].name, table->entries[i].address);
            }
        }
    }
    return entry->second;
}

// The toolkit's own libraries carry the major version in their SONAME; a runtime package installs only
// that name, the plain one being the development link.
bool IsVersionedLibrary(std::string_view file) {
    return file == "libQuillon.so" || file == "libQuillon2.so" || file == "libOdeWrap.so";
}

}  // namespace

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::vector<std::string> LinuxLibraryNames(const std::string& windowsName) {
    std::string name = LinuxLibraryName(windowsName);
    // A Linux file name is taken as given.
    bool given = EndsWithNoCase(std::filesystem::path(windowsName).filename().string(), ".so");
    if (given || !IsVersionedLibrary(std::filesystem::path(name).filename().string())) return {name};
    return {name + "." + std::to_string(QUILLON_VERSION_MAJOR), name};
}

std::string LinuxLibraryName(const std::string& windowsName) {
    std::filesystem::path path(windowsName);
    std::string file = path.filename().string();
    if (EndsWithNoCase(file, ".so")) return windowsName;
    if (EndsWithNoCase(file, ".dll")) file.resize(file.size() - 4);
    return (path.parent_path() / ("lib" + file + ".so")).string();
}

}  // namespace platform

extern "C" HMODULE LoadLibraryA(const char* fileName) {
    if (fileName == nullptr) return nullptr;
    const std::vector<std::string> names = platform::LinuxLibraryNames(fileName);
    for (const std::string& name : names) {
        if (name.find('/') != std::string::npos) continue;
        std::filesystem::path beside = platform::ProgramDirectory() / name;
        if (std::filesystem::exists(beside)) {
            if (HMODULE module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        }
    }
    for (const std::string& name : names) {
        if (HMODULE module = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    }
    dlerror();  // a missing library is not an error here: callers fall back
    return nullptr;
}

extern "C" FARPROC GetProcAddress(HMODULE module, const char* decoratedName) {
    if (module == nullptr || decoratedName == nullptr) return nullptr;
    const platform::NameTable& table = platform::TableOf(module);
    auto found = table.find(decoratedName);
    return found == table.end() ? nullptr : found->second;
}
