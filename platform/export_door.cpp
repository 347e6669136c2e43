// One failure, one report, one last error.
#include "platform/export_door.h"

namespace platform {

ExportDoor::ExportDoor(FailureReporter report, ExceptionDescriber describe) : report_(report), describe_(describe) {}

void ExportDoor::Fail(const char* exportName, const std::string& reason) {
    report_(exportName, reason);
    lastError_.assign(exportName).append(": ").append(reason);
}

void ExportDoor::Fail(const char* exportName, const std::exception_ptr& error) { Fail(exportName, Describe(error)); }

std::string ExportDoor::Describe(const std::exception_ptr& error) const {
    if (describe_) {
        std::string own = describe_(error);
        if (!own.empty()) return own;
    }
    // what() only: the text was copied into the exception when it was made. Libraries whose
    // exceptions point into code that may be unloaded describe them themselves, above.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "an unknown exception was raised";
    }
}

}  // namespace platform
