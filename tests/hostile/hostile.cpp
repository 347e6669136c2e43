// The hostile host's loop: rounds, the pool of handles, argument values and the report of each run.
#include "tests/hostile/hostile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

// Objects the host never destroys are its own to leak, not the library's; a sanitizer report ends the run.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace hostile {

namespace {

constexpr std::size_t kDeadRemembered = 64;

template <class T>
T Pick(std::mt19937_64& random, const std::vector<T>& values) {
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

}  // namespace

// ---- Pool --------------------------------------------------------------------------------------

void Pool::Add(Handle handle, Kind kind) {
    // The library may give a dead object's address to a new one.
    Kill(handle);
    dead_.erase(std::remove(dead_.begin(), dead_.end(), handle), dead_.end());
    live_[kind].push_back(handle);
}

void Pool::Kill(Handle handle) {
    for (auto& handles : live_) {
        auto found = std::find(handles.begin(), handles.end(), handle);
        if (found == handles.end()) continue;
        handles.erase(found);
        dead_.push_back(handle);
        if (dead_.size() > kDeadRemembered) dead_.pop_front();
    }
}

void Pool::KillAll() {
    for (auto& handles : live_) {
        for (Handle handle : handles) dead_.push_back(handle);
        handles.clear();
    }
    while (dead_.size() > kDeadRemembered) dead_.pop_front();
}

Handle Pool::Live(Kind kind, std::mt19937_64& random) const {
    if (kind < 0 || live_[kind].empty()) return 0;
    return Pick(random, live_[kind]);
}

Handle Pool::LiveOtherThan(Kind kind, std::mt19937_64& random) const {
    std::vector<Kind> others;
    for (Kind other = 0; other < static_cast<Kind>(live_.size()); ++other) {
        if (other != kind && !live_[other].empty()) others.push_back(other);
    }
    if (others.empty()) return 0;
    return Live(Pick(random, others), random);
}

Handle Pool::Dead(std::mt19937_64& random) const {
    if (dead_.empty()) return 0;
    return dead_[std::uniform_int_distribution<std::size_t>(0, dead_.size() - 1)(random)];
}

// ---- Values ------------------------------------------------------------------------------------

Session::Session(const Profile& profile, std::uint64_t roundNumber, bool trace)
    : profile_(profile), random_(roundNumber), pool_(profile.kindNames.size()), trace_(trace) {}

float Session::Real() {
    if (Chance(70)) return std::uniform_real_distribution<float>(-10.0f, 10.0f)(random_);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static const std::vector<float> kHostile = {
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), 1e20f, -1e20f,
        std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f, -1.0f, 1e6f, -1e6f};
    return OneOf(kHostile);
}

std::int32_t Session::Integer() {
    if (Chance(65)) return std::uniform_int_distribution<std::int32_t>(-2, 12)(random_);
    static const std::vector<std::int32_t> kHostile = {INT32_MIN, INT32_MAX, -1, 0, 255, 256, 0x7fff, 1 << 20, -1000};
    if (Chance(80)) return OneOf(kHostile);
    return static_cast<std::int32_t>(random_());
}

std::int32_t Session::Count(std::int32_t low, std::int32_t high) {
    if (Chance(85)) return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    return Integer();
}

Handle Session::HandleOf(Kind wanted) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    Handle handle = 0;
    if (wanted == kAnyValue) {
        handle = roll < 50 ? static_cast<Handle>(random_()) : pool_.LiveOtherThan(kAnyValue, random_);
    } else if (roll < 60) {
        handle = pool_.Live(wanted, random_);
    } else if (roll < 72) {
        handle = pool_.LiveOtherThan(wanted, random_);
    } else if (roll < 84) {
        handle = pool_.Dead(random_);
    } else if (roll < 90) {
        return 0;
    }
    if (handle != 0) return handle;
    // Made up: small numbers, the classic marker, an address beside a live object, any bits.
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
        case 0: return std::uniform_int_distribution<Handle>(1, 4096)(random_);
        case 1: return 0xdeadbeef;
        case 2: {
            const Handle near = pool_.LiveOtherThan(kAnyValue, random_);
            if (near != 0) return near + std::uniform_int_distribution<Handle>(1, 64)(random_);
            return 0x1000;
        }
        default: return static_cast<Handle>(random_());
    }
}

const char* Session::Text() {
    const int roll = std::uniform_int_distribution<int>(0, 9)(random_);
    if (roll < 4 && !profile_.knownTexts.empty()) return OneOf(profile_.knownTexts).c_str();
    switch (roll) {
        case 4: texts_.emplace_back(); break;
        case 5: texts_.emplace_back(10000, 'q'); break;
        case 6: texts_.emplace_back("\xc3\xa9t\xc3\xa9 \xff\xfe\x80 \xe2\x82"); break;
        case 7: texts_.emplace_back("%s%n%x%p {} \\ ../../ \t\n"); break;
        default: {
            std::string text;
            const int length = std::uniform_int_distribution<int>(1, 12)(random_);
            for (int k = 0; k < length; ++k) text += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random_));
            texts_.push_back(text);
        }
    }
    return texts_.back().c_str();
}

const float* Session::Reals(std::size_t count, bool nullAllowed) {
    if (nullAllowed && Chance(10)) return nullptr;
    auto* values = static_cast<float*>(Bytes(count * sizeof(float)));
    for (std::size_t k = 0; k < count; ++k) values[k] = Real();
    return values;
}

const std::int32_t* Session::Integers(std::size_t count, std::int32_t low, std::int32_t high, bool nullAllowed) {
    if (nullAllowed && Chance(10)) return nullptr;
    auto* values = static_cast<std::int32_t*>(Bytes(count * sizeof(std::int32_t)));
    for (std::size_t k = 0; k < count; ++k) values[k] = Count(low, high);
    return values;
}

void* Session::Bytes(std::size_t size) {
    buffers_.emplace_back(std::max<std::size_t>(size, 1));
    return buffers_.back().data();
}

void Session::ForgetArguments() {
    texts_.clear();
    buffers_.clear();
}

void Print(float value) { std::printf("%g", static_cast<double>(value)); }
void Print(std::int32_t value) { std::printf("%" PRId32, value); }
void Print(Handle value) { std::printf("0x%" PRIxPTR, value); }
void Print(const char* value) {
    if (value == nullptr) {
        std::printf("null");
        return;
    }
    std::printf("\"%.20s\"(%zu)", value, std::strlen(value));
}
void Print(const void* value) { std::printf("%p", value); }

std::vector<Parameter> ParametersOf(std::string_view list) {
    std::vector<Parameter> parameters;
    list = list.substr(1, list.size() - 2);  // the parentheses
    if (list == "void" || list.empty()) return parameters;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view one = list.substr(start, end - start);
        const std::size_t name = one.find_last_of(" *");
        parameters.push_back({std::string(one.substr(name + 1)), kAnyValue});
        start = end + 1;
    }
    return parameters;
}

// ---- Runs --------------------------------------------------------------------------------------

namespace {

struct Options {
    long calls = 20000;
    std::vector<std::uint64_t> rounds;
    bool oneRoundInProcess = false;
    bool trace = false;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--calls" && k + 1 < argc) {
            options.calls = std::strtol(argv[++k], nullptr, 10);
        } else if (argument == "--round" && k + 1 < argc) {
            options.rounds = {std::strtoull(argv[++k], nullptr, 10)};
            options.oneRoundInProcess = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else {
            throw std::invalid_argument("usage: " + std::string(argv[0]) +
                                        " [--calls N] [--round R] [--trace]");
        }
    }
    if (options.rounds.empty()) {
        options.rounds = {1, 2, 3, std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
    }
    return options;
}

void Bind(Profile& profile, std::vector<FARPROC>& addresses) {
    HMODULE library = LoadLibraryA(profile.library);
    if (library == nullptr) throw std::runtime_error(std::string("cannot load ") + profile.library);
    for (const Export& exported : profile.exports) {
        FARPROC address = GetProcAddress(library, exported.decoratedName.c_str());
        if (address == nullptr) throw std::runtime_error(exported.decoratedName + " is not in the export table");
        addresses.push_back(address);
    }
}

// The exports that make an object of a kind the host holds enough of are skipped.
std::size_t PickExport(Session& session, const Profile& profile) {
    std::uniform_int_distribution<std::size_t> any(0, profile.exports.size() - 1);
    for (;;) {
        const std::size_t index = any(session.Random());
        const Kind makes = profile.exports[index].makes;
        if (makes == kAnyValue || session.Handles().Count(makes) < profile.liveLimit) return index;
    }
}

void RunRound(const Profile& profile, const std::vector<FARPROC>& addresses, std::uint64_t roundNumber, long calls, bool trace) {
    Session session(profile, roundNumber, trace);
    for (long call = 0; call < calls; ++call) {
        const Export& exported = profile.exports[PickExport(session, profile)];
        const std::size_t index = &exported - profile.exports.data();
        const Handle result = exported.call(session, exported, addresses[index]);
        if (exported.destroysFirst) session.Handles().Kill(session.FirstHandle());
        if (exported.destroysEverything) session.Handles().KillAll();
        if (exported.makes != kAnyValue && result != 0) session.Handles().Add(result, exported.makes);
        session.ForgetArguments();
    }
}

const char* SignalName(int status) {
    if (WIFEXITED(status)) return "exited with an error";
    return strsignal(WTERMSIG(status));
}

}  // namespace

int Main(int argc, char** argv, Profile profile) {
    try {
        const Options options = Parse(argc, argv);
        for (const Export& exported : profile.exports) {
            if (!exported.call) throw std::logic_error(exported.name + " has no way to be called");
        }
        std::printf("hostile host on %s: %zu exports, %ld calls a round\n", profile.library, profile.exports.size(),
                    options.calls);
        std::fflush(stdout);
        int failures = 0;
        for (std::uint64_t roundNumber : options.rounds) {
            std::printf(options.trace ? "round %" PRIu64 ":\n" : "round %" PRIu64 ": ", roundNumber);
            std::fflush(stdout);
            const auto start = std::chrono::steady_clock::now();
            int status = 0;
            if (options.oneRoundInProcess) {
                std::vector<FARPROC> addresses;
                Bind(profile, addresses);
                RunRound(profile, addresses, roundNumber, options.calls, options.trace);
            } else {
                // Each round starts from a fresh library, so "--round R" alone replays it exactly.
                const pid_t child = fork();
                if (child == 0) {
                    try {
                        std::vector<FARPROC> addresses;
                        Bind(profile, addresses);
                        RunRound(profile, addresses, roundNumber, options.calls, options.trace);
                    } catch (const std::exception& error) {
                        std::fprintf(stderr, "hostile host: %s\n", error.what());
                        _exit(2);
                    }
                    std::fflush(stdout);
                    _exit(0);
                }
                waitpid(child, &status, 0);
            }
            const auto milliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                std::printf("%ld calls in %lld ms, no crash\n", options.calls, static_cast<long long>(milliseconds));
            } else {
                std::printf("FAILED (%s) after %lld ms; replay with --round %" PRIu64 " [--trace]\n", SignalName(status),
                            static_cast<long long>(milliseconds), roundNumber);
                ++failures;
            }
            std::fflush(stdout);
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hostile host: %s\n", error.what());
        return 2;
    }
}

}  // namespace hostile
