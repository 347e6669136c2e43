// The loader's catch-alls: a step that fails is logged and skipped, and loading goes on.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace content::scene_file {

// Writes "oSceneLoader: <what> skipped: <reason>" to the engine log and standard error.
void ReportSkipped(const std::string& what, const std::exception_ptr& error);

template <class Step>
void SkipOnError(const std::string& what, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        ReportSkipped(what, std::current_exception());
    }
}

}  // namespace content::scene_file
