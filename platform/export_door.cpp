// One failure, one report, one last error.
#include "platform/export_door.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/runtime_error.h"

namespace platform {

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

ExportDoor::ExportDoor(FailureReporter report, ExceptionDescriber describe, ProblemTaker takeProblems)
    : report_(report), describe_(describe), takeProblems_(takeProblems) {}

void ExportDoor::Fail(const char* exportName, const std::string& reason) {
    report_(exportName, reason);
    lastError_.assign(exportName).append(": ").append(reason);
}

void ExportDoor::Fail(const char* exportName, const std::exception_ptr& error) { Fail(exportName, Describe(error)); }

void ExportDoor::ReportProblems(const char* exportName) noexcept {
    if (takeProblems_ == nullptr) return;
    try {
        for (const std::string& problem : takeProblems_()) Fail(exportName, problem);
    } catch (...) {
        // Out of memory while reporting: the call's own result still reaches the host.
    }
}

std::string ExportDoor::Describe(const std::exception_ptr& error) const {
    if (describe_) {
        std::string own = describe_(error);
        if (!own.empty()) return own;
    }
    // what() only: the text was copied into the exception when it was made. Libraries whose
    // exceptions point into code that may be unloaded describe them themselves, above.
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError& refusal) {
        return refusal.what();
    } catch (const std::exception& failure) {
        // Not a refusal that the library chose to make: a fault of the library (or out of memory),
        // which a person reading the report must be able to tell from one.
        return "internal error (" + TypeName(typeid(failure)) + "): " + failure.what();
    } catch (...) {
        return "internal error: an exception of an unknown type was raised";
    }
}

}  // namespace platform
