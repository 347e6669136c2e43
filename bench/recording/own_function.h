// The library's own function behind an export: a symbol the library keeps to itself, found in the
// symbol table of its file, so that a benchmark can call it without the export around it.
#pragma once

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bench_recording {

// The address of `symbol` in the loaded library that holds `inLibrary`; null, with the reason in
// `why`, when the library's file has no symbol table (a stripped build) or no such symbol.
inline void* OwnFunction(const void* inLibrary, const char* symbol, std::string& why) {
    Dl_info library{};
    if (dladdr(inLibrary, &library) == 0 || library.dli_fname == nullptr) {
        why = "no loaded library holds the export";
        return nullptr;
    }
    std::ifstream file(library.dli_fname, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) {
        why = std::string(library.dli_fname) + " cannot be read as an ELF file";
        return nullptr;
    }
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    auto section = [&](std::size_t index) {
        Elf64_Shdr found;
        std::memcpy(&found, bytes.data() + header.e_shoff + index * sizeof(Elf64_Shdr), sizeof found);
        return found;
    };
    for (std::size_t s = 0; s < header.e_shnum; ++s) {
        const Elf64_Shdr table = section(s);
        if (table.sh_type != SHT_SYMTAB) continue;
        const Elf64_Shdr names = section(table.sh_link);
        for (std::size_t offset = 0; offset + sizeof(Elf64_Sym) <= table.sh_size; offset += sizeof(Elf64_Sym)) {
            Elf64_Sym entry;
            std::memcpy(&entry, bytes.data() + table.sh_offset + offset, sizeof entry);
            if (std::strcmp(bytes.data() + names.sh_offset + entry.st_name, symbol) == 0) {
                return static_cast<char*>(library.dli_fbase) + entry.st_value;
            }
        }
    }
    why = std::string(library.dli_fname) + " has no symbol " + symbol + " (a stripped build keeps none)";
    return nullptr;
}

}  // namespace bench_recording
