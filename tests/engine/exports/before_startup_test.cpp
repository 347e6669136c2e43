// Every export called before InitOgre, with zeros and with null, empty or plain texts, as a host that got the order
// wrong would: each either works or is refused with its own name, and none ends the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "quillon.h"

namespace {

// What the text arguments are; every other argument is 0. A plain text gets past the checks of a
// missing or empty name and reaches what the function does with it.
enum class Texts { kNull, kEmpty, kPlain };

struct Export {
    const char* name;
    void (*callWithZeros)(Texts texts);
};

template <class Argument>
Argument Zero(Texts texts) {
    if constexpr (std::is_same_v<Argument, const char*>) {
        return texts == Texts::kNull ? nullptr : texts == Texts::kEmpty ? "" : "Quillon";
    } else {
        return Argument{};
    }
}

template <auto function>
struct ZeroCall;

template <class Result, class... Arguments, Result (*function)(Arguments...)>
struct ZeroCall<function> {
    static void Run([[maybe_unused]] Texts texts) { function(Zero<Arguments>(texts)...); }
};

// From the library's one list, so that an export added to it is called here the day it is added.
// InitOgre is left out: it is the start-up itself.
std::vector<Export> ExportsBeforeStartUp() {
    std::vector<Export> exports;
#define QUILLON_EXPORT(Result, Name, Parameters) exports.push_back({#Name, &ZeroCall<&Name>::Run});
#include "quillon.h"
    std::erase_if(exports, [](const Export& exported) { return std::strcmp(exported.name, "InitOgre") == 0; });
    return exports;
}

// In the child of a death test: the exit status says whether the call came back and how.
[[noreturn]] void CallAndReport(const Export& exported, Texts texts) {
    ClearError();
    exported.callWithZeros(texts);
    const std::string error = LastError();
    if (!error.empty() && error.rfind(std::string(exported.name) + ": ", 0) != 0) {
        std::fprintf(stderr, "refused without its own name: %s\n", error.c_str());
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(BeforeStartUp, EveryExportWorksOrIsRefused) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::vector<Export> exports = ExportsBeforeStartUp();
    ASSERT_FALSE(exports.empty());
    for (const Export& exported : exports) {
        for (Texts texts : {Texts::kNull, Texts::kEmpty, Texts::kPlain}) {
            SCOPED_TRACE(std::string(exported.name) + " with texts " + std::to_string(static_cast<int>(texts)));
            EXPECT_EXIT(CallAndReport(exported, texts), ::testing::ExitedWithCode(0), "");
        }
    }
}

}  // namespace
