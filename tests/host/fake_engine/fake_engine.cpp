// Binding the host to the fake engine library and reading its call log.
#include "tests/host/fake_engine/fake_engine.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "host/binding/engine_binding.h"
#include "host/binding/host_globals.h"
#include "platform/windows_loader.h"

namespace testing_support {

namespace {

template <class Function>
Function Find(HMODULE library, const char* decoratedName) {
    FARPROC found = GetProcAddress(library, decoratedName);
    if (found == nullptr) throw std::runtime_error(std::string("the fake engine lacks ") + decoratedName);
    return reinterpret_cast<Function>(found);
}

// The objects of earlier tests stay alive, as the host never frees its objects, but leave the host's lists,
// and numbering starts again: a test run again in the same process would otherwise find its first run's
// objects under the same handles and names.
void ForgetEarlierHostObjects() {
    binding::HostGlobals& globals = binding::Globals();
    globals.bodies.clear();
    globals.groups.clear();
    std::erase_if(globals.widgets, [&globals](host::GuiWidget* widget) { return widget != globals.rootWidget; });
    globals.bursts.clear();
    globals.planePrefabs = 0;
}

}  // namespace

FakeEngine::FakeEngine() {
    HMODULE library = LoadLibraryA("QuillonFakeEngine.dll");
    if (library == nullptr) throw std::runtime_error("libQuillonFakeEngine.so is not beside the test");
    calls_ = Find<const char* (*)()>(library, "_FakeEngineCalls@0");
    forget_ = Find<void (*)()>(library, "_FakeEngineForget@0");
    answer_ = Find<void (*)(const char*, double)>(library, "_FakeEngineAnswer@8");
    binding::BindEngineFrom(library);
    ForgetEarlierHostObjects();
    Forget();
}

std::vector<std::string> FakeEngine::Calls() const {
    std::vector<std::string> lines;
    std::istringstream log(calls_());
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> FakeEngine::CallsTo(const std::string& name) const {
    std::vector<std::string> matching;
    for (const std::string& call : Calls())
        if (call.compare(0, name.size() + 1, name + "(") == 0) matching.push_back(call);
    return matching;
}

void FakeEngine::Forget() { forget_(); }

void FakeEngine::Answer(const std::string& name, std::initializer_list<double> values) {
    for (double value : values) answer_(name.c_str(), value);
}

std::vector<std::string> ArgumentsOf(const std::string& call) {
    std::vector<std::string> arguments;
    std::size_t open = call.find('(');
    std::string inside = call.substr(open + 1, call.size() - open - 2);
    std::size_t start = 0;
    while (start < inside.size()) {
        std::size_t end = inside.find(", ", start);
        if (end == std::string::npos) end = inside.size();
        std::string argument = inside.substr(start, end - start);
        if (argument.size() >= 2 && argument.front() == '"') argument = argument.substr(1, argument.size() - 2);
        arguments.push_back(argument);
        start = end + 2;
    }
    return arguments;
}

}  // namespace testing_support
