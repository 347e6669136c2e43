// The export door of libQuillon2.so, which has no engine log: failures go to standard error.
#include <cstdio>
#include <exception>

#include "engine/exports/boundary.h"

namespace exports {

void ReportFailure(const char* exportName, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Quillon2: %s: %s\n", exportName, failure.what());
    } catch (...) {
        std::fprintf(stderr, "Quillon2: %s: an unknown exception was raised\n", exportName);
    }
}

}  // namespace exports
