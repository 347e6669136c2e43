// The hostile host's loop: rounds, the pool of handles, argument values and the report of each run.
#include "tests/hostile/hostile.h"
#include "tests/hostile/round_recording.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

// UBSan reads this at start-up, so each of its reports comes with a stack trace.
extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// Present in a sanitized build: checks for leaks now, and ends the process when there are some.
extern "C" __attribute__((weak)) void __lsan_do_leak_check();

namespace hostile {

namespace {

// Only the newest 64 destroyed handles are kept for "dead" draws; the oldest are dropped first.
constexpr std::size_t kDeadRemembered = 64;

template <class T>
T Pick(std::mt19937_64& random, const std::vector<T>& values) {
    // Precondition: values is non-empty. Live and LiveOtherThan check for this before calling.
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

}  // namespace

// ---- Pool --------------------------------------------------------------------------------------

void Pool::Add(Handle handle, Kind kind) {
    // The library may give a dead object's address to a new one.
    Kill(handle);
    // Kill has moved the handle to dead_ if it was live. Erasing it here as well means a reused
    // address is only ever live, never both live and dead.
    dead_.erase(std::remove(dead_.begin(), dead_.end(), handle), dead_.end());
    live_[kind].push_back(handle);
}

// Looks through every kind's list, and each list where the handle is found gives it up to dead_. A
// handle that is not live changes nothing.
void Pool::Kill(Handle handle) {
    for (auto& handles : live_) {
        auto found = std::find(handles.begin(), handles.end(), handle);
        if (found == handles.end()) continue;
        handles.erase(found);
        dead_.push_back(handle);
        if (dead_.size() > kDeadRemembered) dead_.pop_front();
    }
}

// Moves every live handle to dead_ in kind order and then trims from the front. With 100 live
// handles, only the last 64 moved stay, so handles of the higher-numbered kinds survive.
void Pool::KillAll() {
    for (auto& handles : live_) {
        for (Handle handle : handles) dead_.push_back(handle);
        handles.clear();
    }
    while (dead_.size() > kDeadRemembered) dead_.pop_front();
}

// A negative kind or an empty list yields 0, which callers treat as "no handle".
Handle Pool::Live(Kind kind, std::mt19937_64& random) const {
    if (kind < 0 || live_[kind].empty()) return 0;
    return Pick(random, live_[kind]);
}

// Picks uniformly among the non-empty kinds first, so a kind holding one handle is drawn as often
// as a kind holding hundreds.
Handle Pool::LiveOtherThan(Kind kind, std::mt19937_64& random) const {
    std::vector<Kind> others;
    for (Kind other = 0; other < static_cast<Kind>(live_.size()); ++other) {
        if (other != kind && !live_[other].empty()) others.push_back(other);
    }
    if (others.empty()) return 0;
    return Live(Pick(random, others), random);
}

// Uniform over the remembered dead handles; returns 0 when none has died yet.
Handle Pool::Dead(std::mt19937_64& random) const {
    if (dead_.empty()) return 0;
    return dead_[std::uniform_int_distribution<std::size_t>(0, dead_.size() - 1)(random)];
}

// ---- Values ------------------------------------------------------------------------------------

Session::Session(const Profile& profile, std::uint64_t roundNumber, bool trace)
    : profile_(profile), random_(roundNumber), pool_(profile.kindNames.size()), trace_(trace) {}

// Usually an ordinary value in [-10, 10]. Otherwise it is one of the edge values: NaNs,
// infinities, the extremes, the denormal minimum, signed zeros and large magnitudes.
float Session::Real() {
    if (Chance(70)) return std::uniform_real_distribution<float>(-10.0f, 10.0f)(random_);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static const std::vector<float> kHostile = {
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), 1e20f, -1e20f,
        std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f, -1.0f, 1e6f, -1e6f};
    return OneOf(kHostile);
}

// Mostly small counts and indices in [-2, 12], then edge values around sign and width limits, and
// rarely any 32-bit pattern.
std::int32_t Session::Integer() {
    if (Chance(65)) return std::uniform_int_distribution<std::int32_t>(-2, 12)(random_);
    static const std::vector<std::int32_t> kHostile = {INT32_MIN, INT32_MAX, -1, 0, 255, 256, 0x7fff, 1 << 20, -1000};
    if (Chance(80)) return OneOf(kHostile);
    return static_cast<std::int32_t>(random_());
}

// Usually inside [low, high], but falls back to Integer() now and then, so out-of-range counts
// still reach the library.
std::int32_t Session::Count(std::int32_t low, std::int32_t high) {
    if (Chance(85)) return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    return Integer();
}

namespace {

// Turns the pool's 0 into nullopt so that HandleOf falls back to a made-up handle. The "null" move
// instead returns an engaged 0, so that a real null is passed.
std::optional<Handle> Given(Handle handle) { return handle != 0 ? std::optional<Handle>(handle) : std::nullopt; }

}  // namespace

// The weights add up to 100: live 60, other kind 12, dead 12, null 6 and made up 10.
const std::vector<HandleMove>& HandleMoves() {
    static const std::vector<HandleMove> kMoves = {
        {"live", 60, [](Session& session, Kind wanted) { return Given(session.Handles().Live(wanted, session.Random())); }},
        {"other kind", 12,
         [](Session& session, Kind wanted) { return Given(session.Handles().LiveOtherThan(wanted, session.Random())); }},
        {"dead", 12, [](Session& session, Kind) { return Given(session.Handles().Dead(session.Random())); }},
        {"null", 6, [](Session&, Kind) { return std::optional<Handle>(0); }},
        {"made up", 10, [](Session& session, Kind) { return std::optional<Handle>(session.MadeUpHandle()); }},
    };
    return kMoves;
}

// A pinned handle (see PinNextHandle) goes once to the first typed parameter and is then cleared.
// Untyped parameters never consume it and get either raw random bits or a live handle of any kind.
Handle Session::HandleOf(Kind wanted) {
    if (pinned_ != 0 && wanted != kAnyValue) return std::exchange(pinned_, 0);
    if (wanted == kAnyValue) {
        const Handle handle = Chance(50) ? static_cast<Handle>(random_()) : pool_.LiveOtherThan(kAnyValue, random_);
        return handle != 0 ? handle : MadeUpHandle();
    }
    const std::vector<HandleMove>& moves = HandleMoves();
    int total = 0;
    for (const HandleMove& move : moves) total += move.weight;
    // Weighted pick. For example, a roll of 65 leaves 5 after "live" and -7 after "other kind", so
    // "other kind" is chosen.
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
    for (const HandleMove& move : moves) {
        roll -= move.weight;
        if (roll < 0) {
            const std::optional<Handle> drawn = move.draw(*this, wanted);
            return drawn ? *drawn : MadeUpHandle();
        }
    }
    return MadeUpHandle();
}

// Each of the four forms is drawn equally often.
Handle Session::MadeUpHandle() {
    // Small numbers, the classic marker, an address beside a live object, any bits.
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
        case 0: return std::uniform_int_distribution<Handle>(1, 4096)(random_);
        case 1: return 0xdeadbeef;
        case 2: {
            const Handle near = pool_.LiveOtherThan(kAnyValue, random_);
            // A live handle plus 1 to 64, which points inside or just past a live object. The
            // fixed fallback is used only when nothing is alive.
            if (near != 0) return near + std::uniform_int_distribution<Handle>(1, 64)(random_);
            return 0x1000;
        }
        default: return static_cast<Handle>(random_());
    }
}

// A roll of 10 gives null. Rolls 0 to 3 give a known text, and when the profile has none they fall
// to the random-bytes default. Rolls 4 to 7 give fixed strings.
const char* Session::Text() {
    const int roll = std::uniform_int_distribution<int>(0, 10)(random_);
    if (roll == 10) return nullptr;
    if (roll < 4 && !profile_.knownTexts.empty()) return OneOf(profile_.knownTexts).c_str();
    switch (roll) {
        case 4: texts_.emplace_back(); break;
        case 5: texts_.emplace_back(10000, 'q'); break;
        case 6: texts_.emplace_back("\xc3\xa9t\xc3\xa9 \xff\xfe\x80 \xe2\x82"); break;
        case 7: texts_.emplace_back("%s%n%x%p {} \\ ../../ \t\n"); break;
        default: {
            std::string text;
            const int length = std::uniform_int_distribution<int>(1, 12)(random_);
            // Bytes are drawn from 1 to 255, so no zero cuts the text short; the length is 1 to
            // 12.
            for (int k = 0; k < length; ++k) text += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random_));
            texts_.push_back(text);
        }
    }
    // The pointer refers into texts_, so it stays usable only until ForgetArguments.
    return texts_.back().c_str();
}

// May return null only when the caller allows it. Otherwise count values are placed in a buffer
// that ForgetArguments frees.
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

// At least one byte is given, so a zero count still gets a non-null pointer.
void* Session::Bytes(std::size_t size) {
    buffers_.emplace_back(std::max<std::size_t>(size, 1));
    return buffers_.back().data();
}

const char* Session::Keep(std::string text) {
    texts_.push_back(std::move(text));
    return texts_.back().c_str();
}

// Run after each call returns. Every pointer handed out by Text, Keep, Reals, Integers or Bytes is
// invalid afterwards.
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
    // Shows at most 20 characters plus the full length, so the 10000-'q' text prints twenty q's
    // and "(10000)".
    std::printf("\"%.20s\"(%zu)", value, std::strlen(value));
}
void Print(const void* value) { std::printf("%p", value); }

// Takes a stringized list such as "(EngineHandle camera, float x)" and yields the names "camera"
// and "x", each with kind kAnyValue for the profile to set later. Both "(void)" and "()" yield
// none.
std::vector<Parameter> ParametersOf(std::string_view list) {
    std::vector<Parameter> parameters;
    list = list.substr(1, list.size() - 2);  // the parentheses
    if (list == "void" || list.empty()) return parameters;
    std::size_t start = 0;
    // Using <= lets the item after the last comma be taken. The leading space of " float x" does
    // not matter, because the name starts after the last space or '*'.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view one = list.substr(start, end - start);
        // With no space or '*', npos + 1 wraps to 0, so the whole item becomes the name.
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
    // Where the rounds' recordings go, from the folder the host was started in: that folder itself unless
    // told otherwise, so that a failing round's recording lies beside the rest of the run's output.
    std::filesystem::path recordings;
    bool keepRecordings = false;
};

// Each option that takes a value needs its value to follow it. "--round" replaces any earlier
// round and runs it in this process. Anything else throws the usage text, which Main turns into
// exit status 2.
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
        } else if (argument == "--recordings" && k + 1 < argc) {
            options.recordings = argv[++k];
        } else if (argument == "--keep-recordings") {
            options.keepRecordings = true;
        } else {
            throw std::invalid_argument("usage: " + std::string(argv[0]) +
                                        " [--calls N] [--round R] [--trace] [--recordings FOLDER] [--keep-recordings]");
        }
    }
    if (options.rounds.empty()) {
        // Rounds 1 to 3 repeat on every run. The fourth is a fresh 64-bit number made from two
        // random_device draws, and it is printed so that it can be replayed.
        options.rounds = {1, 2, 3, std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32)};
    }
    return options;
}

// The library's exports, and the two that every library of ours has for its last refusal.
struct Bound {
    std::vector<FARPROC> addresses;
    const char* (*lastError)() = nullptr;
    void (*clearError)() = nullptr;
};

// Every export is resolved before any call, so a missing one stops the run with its decorated
// name. The addresses share their indices with profile.exports.
Bound Bind(const Profile& profile) {
    HMODULE library = LoadLibraryA(profile.library);
    if (library == nullptr) throw std::runtime_error(std::string("cannot load ") + profile.library);
    auto find = [&](const std::string& decoratedName) {
        FARPROC address = GetProcAddress(library, decoratedName.c_str());
        if (address == nullptr) throw std::runtime_error(decoratedName + " is not in the export table");
        return address;
    };
    Bound bound;
    for (const Export& exported : profile.exports) bound.addresses.push_back(find(exported.decoratedName));
    bound.lastError = reinterpret_cast<const char* (*)()>(find("_LastError@0"));
    bound.clearError = reinterpret_cast<void (*)()>(find("_ClearError@0"));
    return bound;
}

bool Excluded(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The exports that make an object of a kind the host holds enough of are skipped, and before the start
// those the profile keeps for after it.
std::size_t PickExport(Session& session, const Profile& profile, bool started) {
    // Rejection sampling: draws uniformly until an export is allowed. Exports that make nothing
    // tracked are always taken; the others are taken while their kind has fewer than liveLimit
    // live handles.
    std::uniform_int_distribution<std::size_t> any(0, profile.exports.size() - 1);
    for (;;) {
        const std::size_t index = any(session.Random());
        const Export& exported = profile.exports[index];
        if (!started && Excluded(profile.notBeforeStart, exported.name)) continue;
        if (exported.makes == kAnyValue || session.Handles().Count(exported.makes) < profile.liveLimit) return index;
    }
}

// A call that failed with anything but a refusal, as "<export>: internal error (...): ...".
class InternalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `call` with the last error cleared and checks what it left there.
template <class Call>
void Checked(const Bound& bound, Call&& call) {
    // Clearing first keeps a message left by an earlier call from being blamed on this one. Only
    // messages containing ": internal error" fail the round, since refusals are expected.
    bound.clearError();
    call();
    const std::string error = bound.lastError();
    if (error.find(": internal error") != std::string::npos) throw InternalError(error);
}

// A handle that a use refused as destroyed and that a later use accepts: it drove another object.
class StaleHandleUsed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Indices of the matching exports, in export order.
template <class Wanted>
std::vector<std::size_t> ExportsWhere(const Profile& profile, Wanted&& wanted) {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < profile.exports.size(); ++index) {
        if (wanted(profile.exports[index])) indices.push_back(index);
    }
    return indices;
}

// The move that handle ids are for: make an object, destroy it, see a use of its handle refused, make
// another of its kind (often in the same memory and slot), and use the old handle again. Still refused,
// or the old handle drove the new object.
void StaleHandleMove(const Profile& profile, const Bound& bound, Session& session) {
    // A destroyer needs callOn, so that a chosen handle can be passed to it directly. The kind
    // under test is the destroyer's first parameter.
    const std::vector<std::size_t> destroyers =
        ExportsWhere(profile, [](const Export& e) { return e.destroysFirst && e.callOn; });
    if (destroyers.empty()) return;
    const std::size_t destroyer = session.OneOf(destroyers);
    const Kind kind = profile.exports[destroyer].parameters[0].kind;
    const std::vector<std::size_t> makers = ExportsWhere(profile, [&](const Export& e) { return e.makes == kind; });
    const std::vector<std::size_t> users = ExportsWhere(profile, [&](const Export& e) {
        // Users take that kind as their first parameter and destroy nothing. The pinned handle
        // reaches that parameter, because it goes to the first typed one.
        return !e.parameters.empty() && e.parameters[0].kind == kind && !e.destroysFirst && !e.destroysEverything;
    });
    if (makers.empty() || users.empty()) return;
    const auto make = [&] {
        const std::size_t maker = session.OneOf(makers);
        Handle made = 0;
        Checked(bound, [&] { made = profile.exports[maker].call(session, profile.exports[maker], bound.addresses[maker]); });
        session.ForgetArguments();
        if (made != 0) session.Handles().Add(made, kind);
        return made;
    };
    const std::size_t user = session.OneOf(users);
    const Export& used = profile.exports[user];
    const auto use = [&](Handle handle) {
        session.PinNextHandle(handle);
        Checked(bound, [&] { used.call(session, used, bound.addresses[user]); });
        session.ForgetArguments();
        return std::string(bound.lastError());
    };
    // If the maker returned 0, there is nothing to destroy and the move ends.
    const Handle old = make();
    if (old == 0) return;
    // After the library destroys the object, the pool also marks the handle dead, so ordinary
    // draws treat it as a "dead" handle.
    Checked(bound, [&] { profile.exports[destroyer].callOn(bound.addresses[destroyer], old); });
    session.Handles().Kill(old);
    char handle[32];
    // The refusal must name the handle in this lowercase 0x form for the move to go on.
    std::snprintf(handle, sizeof handle, "0x%llx", static_cast<unsigned long long>(old));
    // Some objects outlive their destroy call by design (a joint in a group lives until the group is
    // emptied), and a use can be refused for another argument (a NaN checked before the handle): only a
    // handle that the library refuses by name is followed further.
    if (use(old).find(handle) == std::string::npos) return;
    // The second object of the same kind may reuse the first one's memory.
    if (make() == 0) return;
    const std::string error = use(old);
    // Any non-empty message counts as still refused; only silence means the old handle was
    // accepted.
    if (error.empty()) {
        throw StaleHandleUsed(used.name + " took the handle " + handle + " of a destroyed " +
                              profile.kindNames[static_cast<std::size_t>(kind)] + " after another was made");
    }
}

// What the round leaves alive, destroyed by the exports that destroy one object of a kind (kinds in
// reverse order: a world's parts before the world), then by those that destroy everything.
void DestroyWhatIsLeft(const Profile& profile, const Bound& bound, Session& session) {
    // Kind is signed, so the loop ends after kind 0. The live handles are copied first because
    // Kill edits the list. If a second destroyer exists for a kind, it finds that list already
    // empty.
    for (Kind kind = static_cast<Kind>(profile.kindNames.size()) - 1; kind >= 0; --kind) {
        for (std::size_t index = 0; index < profile.exports.size(); ++index) {
            const Export& exported = profile.exports[index];
            if (!exported.destroysFirst || !exported.callOn || exported.parameters[0].kind != kind) continue;
            const std::vector<Handle> left = session.Handles().LiveOf(kind);
            for (Handle handle : left) {
                Checked(bound, [&] { exported.callOn(bound.addresses[index], handle); });
                session.Handles().Kill(handle);
            }
        }
    }
    // Only parameterless destroy-everything exports run here, and each is followed by KillAll.
    for (std::size_t index = 0; index < profile.exports.size(); ++index) {
        const Export& exported = profile.exports[index];
        if (!exported.destroysEverything || !exported.parameters.empty()) continue;
        Checked(bound, [&] { reinterpret_cast<void (*)()>(bound.addresses[index])(); });
        session.Handles().KillAll();
    }
}

// The Session lives in an inner scope so that its texts and buffers are freed before the leak
// check. Otherwise they would be reported as leaks.
void RunRound(const Profile& profile, std::uint64_t roundNumber, long calls, bool trace,
              const std::filesystem::path& recording) {
    RecordedCalls recorded(recording);
    const Bound bound = Bind(profile);
    {
        Session session(profile, roundNumber, trace);
        // A profile without a start function counts as started from the first call.
        bool started = !profile.start;
        for (long call = 0; call < calls; ++call) {
            // The start runs once. With 20000 calls, the first 2000 run unstarted, and
            // notBeforeStart exports are kept out of them. With fewer than 10 calls, the start
            // comes before the first call.
            if (!started && call >= calls / 10) {
                profile.start();
                started = true;
            }
            // Stale-handle moves happen only after the start.
            if (started && session.Chance(2)) StaleHandleMove(profile, bound, session);
            const std::size_t index = PickExport(session, profile, started);
            const Export& exported = profile.exports[index];
            Handle result = 0;
            Checked(bound, [&] { result = exported.call(session, exported, bound.addresses[index]); });
            // The first handle passed is marked dead whether or not the library accepted the
            // destroy call.
            if (exported.destroysFirst) session.Handles().Kill(session.FirstHandle());
            if (exported.destroysEverything) session.Handles().KillAll();
            // The result is added after the kills, so an address that was reused ends up live.
            if (exported.makes != kAnyValue && result != 0) session.Handles().Add(result, exported.makes);
            session.ForgetArguments();
        }
        DestroyWhatIsLeft(profile, bound, session);
    }
    recorded.CheckStillRecording();
    // The weak symbol is null without LeakSanitizer. When it is present and finds leaks, it ends
    // the process before the round can report.
    if (__lsan_do_leak_check != nullptr) __lsan_do_leak_check();
}

// The line a round's process writes to its parent when the round has run to its end.
constexpr char kRoundDone[] = "round done";

struct RoundEnd {
    // An empty string means the round passed.
    std::string failure;  // "" when the round passed
    // False when the round's process ended before it could report: a crash, an exit inside a call, or
    // the sanitizers' report of a leak.
    bool reported = true;
};

// Runs the round in a process of its own, so that "--round R" alone replays it exactly.
RoundEnd RoundInChild(const Profile& profile, std::uint64_t roundNumber, long calls, bool trace,
                      const std::filesystem::path& recording) {
    // Carries the child's single report line back to the parent.
    int report[2];
    if (pipe(report) != 0) return {std::string("cannot make a pipe: ") + std::strerror(errno)};
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {std::string("cannot fork: ") + std::strerror(error)};
    }
    // In the child, an exception's message replaces "round done". _exit skips the static
    // destructors and atexit handlers copied from the parent, and returns status 3 when the line
    // could not be written whole.
    if (child == 0) {
        close(report[0]);
        std::string line = kRoundDone;
        try {
            RunRound(profile, roundNumber, calls, trace, recording);
        } catch (const std::exception& error) {
            line = error.what();
        }
        line += '\n';
        std::fflush(nullptr);
        const bool written = write(report[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
        _exit(written ? 0 : 3);
    }
    close(report[1]);
    std::string line;
    char buffer[4096];
    // Reads until end of file, which comes once the child's write end closes, usually when the
    // child exits. Reads interrupted by a signal are retried.
    for (ssize_t count; (count = read(report[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        line.append(buffer, static_cast<std::size_t>(count));
    }
    close(report[0]);
    int status = 0;
    pid_t waited;
    // Retries only when interrupted; any other failure is caught by the check that follows.
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != child) return {std::string("cannot wait for the round's process: ") + std::strerror(errno)};
    // Any bytes at all count as a report, even a partial one.
    const bool reported = !line.empty();
    // A signal death fails the round by the signal's name, for example a segmentation fault.
    if (WIFSIGNALED(status)) return {std::string("killed by ") + strsignal(WTERMSIG(status)), reported};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"exited with status " + std::to_string(WEXITSTATUS(status)) + (reported ? " after " + line : ""),
                reported};
    }
    if (!reported) return {"the round's process ended without reporting", false};
    // Any line other than "round done" is an exception's message, given without its newline.
    if (line != std::string(kRoundDone) + "\n") return {line.substr(0, line.size() - 1)};
    return {};
}

// What the round's line says of its recording: how to replay it, or why there is none.
std::string RecordingNote(const Profile& profile, const std::filesystem::path& recording, const RoundEnd& end) {
    // An empty recording path means this library's calls are not recorded.
    if (recording.empty()) return std::string(" (") + profile.library + "'s calls are not recorded)";
    std::string note = "; its recorded calls replay with: " + ReplayCommand(profile, recording);
    // Calls are written as they return.
    if (!end.reported) note += " (the call the process ended in, if any, is not in it)";
    return note;
}

}  // namespace

// Returns 0 when every round passes, 1 when any round fails, and 2 for usage or setup errors.
int Main(int argc, char** argv, Profile profile) {
    try {
        const Options options = Parse(argc, argv);
        // The recordings folder is relative to the start folder, and when empty it is that folder
        // itself.
        std::filesystem::create_directories(StartFolder() / options.recordings);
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
            const std::filesystem::path recording = RecordingPath(profile, options.recordings, roundNumber);
            RoundEnd end;
            // "--round" runs in this process, so a crash there shows up directly. Otherwise each
            // round runs in a child, so a crash fails only that round.
            if (options.oneRoundInProcess) {
                try {
                    RunRound(profile, roundNumber, options.calls, options.trace, recording);
                } catch (const std::exception& error) {
                    // As the round's own process reports it.
                    end.failure = error.what();
                }
            } else {
                end = RoundInChild(profile, roundNumber, options.calls, options.trace, recording);
            }
            const auto milliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            if (end.failure.empty()) {
                const bool kept = options.keepRecordings && !recording.empty();
                // A passing round's recording is removed unless "--keep-recordings" was given.
                if (!kept && !recording.empty()) RemoveRecording(recording);
                std::printf("%ld calls in %lld ms, no crash, no internal error, no leak%s\n", options.calls,
                            static_cast<long long>(milliseconds), kept ? RecordingNote(profile, recording, end).c_str() : "");
            } else {
                std::printf("FAILED (%s) after %lld ms; replay with --round %" PRIu64 " [--trace]%s\n",
                            end.failure.c_str(), static_cast<long long>(milliseconds), roundNumber,
                            RecordingNote(profile, recording, end).c_str());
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
