// The unique-name generator over the process-wide set of used names.
#include "host/scene/unique_name.h"

#include <random>

#include "host/binding/host_globals.h"

namespace host {

std::string UniqueName(const std::string& prefix) {
    static std::mt19937 generator{std::random_device{}()};
    static std::uniform_int_distribution<int> number(1, 50'000'000);
    auto& used = binding::Globals().usedNames;
    for (;;) {
        std::string name = prefix + std::to_string(number(generator));
        if (used.insert(name).second) return name;
    }
}

}  // namespace host
