// What the door keeps as the last error: a refusal's own message, and an internal error marked as one
// with its type, so that a report (and the hostile hosts) can tell a fault of the library from a refusal.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/export_door.h"
#include "platform/runtime_error.h"

namespace {

void ReportNothing(const char*, const std::string&) {}

TEST(ExportDoor, TellsRefusalsFromInternalErrors) {
    const struct {
        const char* name;
        std::function<void()> body;
        std::string lastError;
    } cases[] = {
        {"refusal", [] { throw platform::RuntimeError("no such node"); }, "Probe: no such node"},
        {"range", [] { (void)std::vector<int>().at(3); },
         "Probe: internal error (std::out_of_range): vector::_M_range_check: __n (which is 3) >= this->size() "
         "(which is 0)"},
        {"memory", [] { throw std::bad_alloc(); }, "Probe: internal error (std::bad_alloc): std::bad_alloc"},
        {"logic", [] { throw std::logic_error("broken rule"); }, "Probe: internal error (std::logic_error): broken rule"},
        {"unknown", [] { throw 7; }, "Probe: internal error: an exception of an unknown type was raised"},
    };
    for (const auto& failure : cases) {
        platform::ExportDoor door(ReportNothing);
        EXPECT_EQ(door.GuardedOr("Probe", -5, [&] {
            failure.body();
            return 1;
        }), -5) << failure.name;
        EXPECT_EQ(door.LastError(), failure.lastError) << failure.name;
    }
}

// A library's own kinds are described by the library, before the door's own reading.
TEST(ExportDoor, AsksTheLibraryFirst) {
    platform::ExportDoor door(ReportNothing, [](const std::exception_ptr& error) -> std::string {
        try {
            std::rethrow_exception(error);
        } catch (const std::domain_error& own) {
            return std::string("own: ") + own.what();
        } catch (...) {
            return "";
        }
    });
    door.Guarded("Probe", [] { throw std::domain_error("library kind"); });
    EXPECT_STREQ(door.LastError(), "Probe: own: library kind");
    door.Guarded("Probe", [] { throw std::invalid_argument("other kind"); });
    EXPECT_STREQ(door.LastError(), "Probe: internal error (std::invalid_argument): other kind");
}

}  // namespace
