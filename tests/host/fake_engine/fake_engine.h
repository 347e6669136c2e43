// The test's handle on the fake engine library: binds the host to it and reads what it was asked.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

class FakeEngine {
public:
    // Loads the fake library, binds every host slot to it and forgets earlier calls and answers, and the
    // host objects that earlier tests made.
    FakeEngine();

    // Every call since the last Forget, one "Name(arguments)" line each, oldest first.
    std::vector<std::string> Calls() const;
    // Only the calls to `name`.
    std::vector<std::string> CallsTo(const std::string& name) const;
    void Forget();
    // Queues answers for `name`; its calls take them in order and then keep answering the last one.
    void Answer(const std::string& name, std::initializer_list<double> values);

private:
    const char* (*calls_)();
    void (*forget_)();
    void (*answer_)(const char*, double);
};

// The arguments of a "Name(a, b, "c")" line, strings without their quotes.
std::vector<std::string> ArgumentsOf(const std::string& call);

}  // namespace testing_support
