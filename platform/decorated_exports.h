// The table under which a library publishes its exports by their decorated names ("_Name@Bytes").
//
// ELF reads "@" in a symbol name as a version tag, so "_PositionNode@16" cannot be a symbol. Every
// library therefore exports its functions under their plain names and, beside them, one function
// `DecoratedExports` that hands out {decorated name, address} for each of them. The byte count in a
// decorated name is 4 per parameter, computed here from the function's type, so it cannot be mistyped.
#pragma once

#include <cstddef>

extern "C" {

typedef void (*DecoratedAddress)(void);

struct DecoratedExport {
    const char* name;
    DecoratedAddress address;
};

struct DecoratedExportTable {
    const DecoratedExport* entries;
    std::size_t count;
};

}  // extern "C"

#define PLATFORM_DECORATED_EXPORTS_SYMBOL "DecoratedExports"

#ifdef __cplusplus

#include <string_view>

namespace platform {

// A compile-time string usable as a template argument.
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&source)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = source[i];
    }
};

// The interface counts 4 bytes per argument whatever the machine's word size.
template <class Result, class... Arguments>
constexpr std::size_t ArgumentBytes(Result (*)(Arguments...)) {
    return 4 * sizeof...(Arguments);
}

struct DecoratedName {
    char text[96]{};
};

constexpr DecoratedName Decorate(std::string_view name, std::size_t bytes) {
    DecoratedName result;
    std::size_t at = 0;
    result.text[at++] = '_';
    for (char c : name) result.text[at++] = c;
    result.text[at++] = '@';
    char digits[20]{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + bytes % 10);
        bytes /= 10;
    } while (bytes != 0);
    while (count != 0) result.text[at++] = digits[--count];
    return result;
}

template <auto Function, FixedString Name>
inline constexpr DecoratedName kDecoratedNameOf = Decorate(Name.text, ArgumentBytes(Function));

}  // namespace platform

// One table entry for the exported function `Name`.
#define PLATFORM_DECORATED_EXPORT(Name) \
    DecoratedExport{platform::kDecoratedNameOf<&::Name, #Name>.text, reinterpret_cast<DecoratedAddress>(&::Name)}

// Publishes `table` (an array of DecoratedExport) as this library's table of decorated names.
#define PLATFORM_PUBLISH_DECORATED_EXPORTS(table)                                                \
    extern "C" __attribute__((visibility("default"))) const DecoratedExportTable* DecoratedExports() { \
        static const DecoratedExportTable published{table, sizeof(table) / sizeof(table[0])};   \
        return &published;                                                                       \
    }

#endif  // __cplusplus
