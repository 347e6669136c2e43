// Script tests: script files and the script header written in the test's working folder, and what a step prints.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/glue/command_script.h"
#include "tests/support/working_folder.h"

namespace testing_support {

// Everything `step` writes to standard output.
inline std::string ConsoleOf(const std::function<void()>& step) {
    ::testing::internal::CaptureStdout();
    step();
    return ::testing::internal::GetCapturedStdout();
}

// The console lines of `step`, without their "\r\n" ends; text after the last line end counts as a line.
inline std::vector<std::string> LinesOf(const std::function<void()>& step) {
    const std::string console = ConsoleOf(step);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < console.size();) {
        std::size_t end = console.find("\r\n", start);
        if (end == std::string::npos) end = console.size();
        lines.push_back(console.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline void WriteScriptHeader(const WorkingFolder& folder, const std::string& text) {
    std::filesystem::create_directories(folder.Path() / std::filesystem::path(host::kScriptHeaderPath).parent_path());
    folder.Write(host::kScriptHeaderPath, text);
}

// What running one script through a CommandScript left behind.
struct ScriptOutcome {
    std::vector<std::string> printed;  // the lines printed while it ran
    std::string error;                 // the engine's error text, empty when it ran through
};

// Writes `script` as a file, makes a CommandScript for it (its own console output is dropped) and runs it.
inline ScriptOutcome RunCommandScript(const WorkingFolder& folder, const std::string& script) {
    folder.Write("test.lua", script);
    std::unique_ptr<host::CommandScript> runner;
    ConsoleOf([&] { runner = host::CommandScript::Create("test.lua"); });
    ScriptOutcome outcome;
    outcome.printed = LinesOf([&] { runner->Run(); });
    outcome.error = runner->Glue().Engine().ErrorText();
    return outcome;
}

}  // namespace testing_support
