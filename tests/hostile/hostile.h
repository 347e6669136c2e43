// A host that binds a library through its export table and calls its exports with hostile arguments:
// handles of the wrong kind, destroyed or made up, NaN and infinite reals, extreme integers, odd or
// null texts, before the library is started and after. A round fails when its process crashes, when it
// ends without reporting, when a call fails with anything but a refusal (the library's last error
// names an internal error), and when objects leak once the round has destroyed what it left alive.
//
// The arguments follow each export's C type, read from the library's one list of exports, so a new
// export is exercised the day it is added. What cannot be read from a type (which kind of object a
// handle parameter wants, what an export makes or destroys, which arrays go together) is told by a
// small profile of the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/windows_loader.h"

namespace hostile {

using Handle = std::uintptr_t;
using Kind = int;
// A handle parameter that takes any value (data a host stores beside an object).
constexpr Kind kAnyValue = -1;

// Live handles by kind as the host believes them, and handles it saw die.
class Pool {
public:
    explicit Pool(std::size_t kinds) : live_(kinds) {}

    void Add(Handle handle, Kind kind);
    void Kill(Handle handle);
    void KillAll();
    std::size_t Count(Kind kind) const { return live_[kind].size(); }
    const std::vector<Handle>& LiveOf(Kind kind) const { return live_[kind]; }
    std::size_t Kinds() const { return live_.size(); }
    // 0 when there is none.
    Handle Live(Kind kind, std::mt19937_64& random) const;
    Handle LiveOtherThan(Kind kind, std::mt19937_64& random) const;
    Handle Dead(std::mt19937_64& random) const;

private:
    std::vector<std::vector<Handle>> live_;
    std::deque<Handle> dead_;
};

struct Parameter {
    std::string name;
    Kind kind = kAnyValue;  // for handle parameters
};

class Session;

// One export as the host sees it.
struct Export {
    std::string name;
    std::string decoratedName;
    std::vector<Parameter> parameters;
    Kind makes = kAnyValue;         // the kind of object its handle result is, if it makes one
    bool destroysFirst = false;     // its first parameter dies
    bool destroysEverything = false;
    // Calls the bound function with arguments drawn from the session; answers its handle result or 0.
    std::function<Handle(Session&, const Export&, FARPROC)> call;
    // Calls it with this one handle; set for exports whose only parameter is a handle.
    std::function<void(FARPROC, Handle)> callOn;
};

// What the host must be told about one library; everything else comes from the types.
struct Profile {
    const char* library;                      // as given to LoadLibraryA
    std::vector<const char*> kindNames;
    std::vector<Export> exports;              // from the library's list, in its order
    // Texts that mean something to the library (names it knows), mixed into the drawn strings.
    std::vector<std::string> knownTexts;
    // The most live objects of one kind the host keeps; makers of a full kind are skipped.
    std::size_t liveLimit = 24;
    // Brings the library up, when it needs more than its first call; the first tenth of every round's
    // calls come before it. Exports named in `notBeforeStart` (one that would wait for a person) are
    // left out until then.
    std::function<void()> start = nullptr;
    std::vector<std::string> notBeforeStart = {};
    // Whether the recorder sees the library's calls: only the three libraries of the toolkit have it.
    bool recorded = true;
    // Where a replay of a round's recording runs, for a library that reads its configuration from the
    // working folder; the folder the host was started in when empty.
    std::filesystem::path replayFolder = {};
};

// How a handle argument of a known kind is drawn: each move with its weight. A move with nothing to
// give (no live object of the kind, no dead one) answers nothing, and a made-up handle is drawn instead.
struct HandleMove {
    const char* name;
    int weight;
    std::optional<Handle> (*draw)(Session& session, Kind wanted);
};
const std::vector<HandleMove>& HandleMoves();

// One numbered run: the random source, the pool and the storage for arguments of the current call.
class Session {
public:
    Session(const Profile& profile, std::uint64_t roundNumber, bool trace);

    std::mt19937_64& Random() { return random_; }
    Pool& Handles() { return pool_; }
    bool Tracing() const { return trace_; }
    // The first handle argument of the current call, which a destroying export kills.
    void NoteFirstHandle(Handle handle) { firstHandle_ = handle; }
    Handle FirstHandle() const { return firstHandle_; }
    // The next handle argument drawn of a known kind is this one, whatever its kind.
    void PinNextHandle(Handle handle) { pinned_ = handle; }

    float Real();
    std::int32_t Integer();
    // An integer from `low` to `high` most of the time, otherwise a hostile one.
    std::int32_t Count(std::int32_t low, std::int32_t high);
    Handle HandleOf(Kind wanted);
    Handle MadeUpHandle();
    // A hostile text, or null now and then.
    const char* Text();
    // `count` elements of hostile values that live until the next call; null now and then when allowed.
    const float* Reals(std::size_t count, bool nullAllowed);
    const std::int32_t* Integers(std::size_t count, std::int32_t low, std::int32_t high, bool nullAllowed);
    void* Bytes(std::size_t size);
    // A copy of `text` that lives until the next call.
    const char* Keep(std::string text);
    void ForgetArguments();

    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
    template <class T>
    const T& OneOf(const std::vector<T>& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_)];
    }

private:
    const Profile& profile_;
    std::mt19937_64 random_;
    Pool pool_;
    bool trace_;
    Handle firstHandle_ = 0;
    Handle pinned_ = 0;
    std::deque<std::string> texts_;
    std::deque<std::vector<std::byte>> buffers_;
};

// ---- Arguments drawn by type ----------------------------------------------------------------

template <class T>
struct Draw;

template <>
struct Draw<float> {
    static float From(Session& session, const Parameter&) { return session.Real(); }
};
template <>
struct Draw<std::int32_t> {
    static std::int32_t From(Session& session, const Parameter&) { return session.Integer(); }
};
template <>
struct Draw<Handle> {
    static Handle From(Session& session, const Parameter& parameter) { return session.HandleOf(parameter.kind); }
};
template <>
struct Draw<const char*> {
    static const char* From(Session& session, const Parameter&) { return session.Text(); }
};
// A record or an array of reals: enough hostile floats for any record of the interface, or null.
template <class T>
struct Draw<const T*> {
    static_assert(sizeof(T) % sizeof(float) == 0, "records of the interface are made of 32-bit reals");
    static const T* From(Session& session, const Parameter&) {
        return reinterpret_cast<const T*>(session.Reals(64 * sizeof(T) / sizeof(float), true));
    }
};

// Raw bytes for a parameter whose layout only the profile knows; the profile replaces such calls.
template <>
struct Draw<const void*> {
    static const void* From(Session& session, const Parameter&) { return session.Reals(256, true); }
};

void Print(float value);
void Print(std::int32_t value);
void Print(Handle value);
void Print(const char* value);
void Print(const void* value);

// A call made only of drawn arguments; `address` is cast to the function's own type.
template <class Result, class... Arguments>
Handle CallWith(Session& session, const Export& exported, FARPROC address, std::tuple<Arguments...> arguments) {
    if constexpr (sizeof...(Arguments) > 0) {
        if constexpr (std::is_same_v<std::tuple_element_t<0, std::tuple<Arguments...>>, Handle>) {
            session.NoteFirstHandle(std::get<0>(arguments));
        }
    }
    if (session.Tracing()) {
        std::printf("%s(", exported.name.c_str());
        const char* separator = "";
        std::apply([&](auto... value) { ((std::printf("%s", separator), Print(value), separator = ", "), ...); },
                   arguments);
        std::printf(")\n");
        std::fflush(stdout);
    }
    auto function = reinterpret_cast<Result (*)(Arguments...)>(address);
    if constexpr (std::is_same_v<Result, Handle>) {
        const Handle result = std::apply(function, arguments);
        if (session.Tracing()) std::printf("  -> 0x%jx\n", static_cast<std::uintmax_t>(result));
        return result;
    } else {
        std::apply(function, arguments);
        return 0;
    }
}

template <class Signature>
struct Typed;

template <class Result, class... Arguments>
struct Typed<Result(Arguments...)> {
    static constexpr std::size_t kCount = sizeof...(Arguments);
    static constexpr bool kTakesOneHandle = kCount == 1 && (std::is_same_v<Arguments, Handle> && ...);

    static Handle Call(Session& session, const Export& exported, FARPROC address) {
        return Drawn(session, exported, address, std::index_sequence_for<Arguments...>{});
    }

    static void CallOn(FARPROC address, Handle handle) { reinterpret_cast<Result (*)(Arguments...)>(address)(handle); }

private:
    template <std::size_t... Index>
    static Handle Drawn(Session& session, const Export& exported, FARPROC address, std::index_sequence<Index...>) {
        // Braces draw the arguments from left to right, so a round replays the same calls.
        std::tuple<Arguments...> arguments{Draw<Arguments>::From(session, exported.parameters[Index])...};
        return CallWith<Result>(session, exported, address, std::move(arguments));
    }
};

// The parameter names of "(OdeHandle world, float x)"; none for "(void)".
std::vector<Parameter> ParametersOf(std::string_view parameterList);

// One export described from its entry in the library's list: `Signature` is "Result Parameters".
template <class Signature>
Export Describe(const char* name, const char* parameterList) {
    Export exported;
    exported.name = name;
    exported.decoratedName = "_" + exported.name + "@" + std::to_string(4 * Typed<Signature>::kCount);
    exported.parameters = ParametersOf(parameterList);
    if (exported.parameters.size() != Typed<Signature>::kCount) {
        throw std::logic_error(exported.name + ": cannot read the names of its parameters");
    }
    exported.call = &Typed<Signature>::Call;
    if constexpr (Typed<Signature>::kTakesOneHandle) exported.callOn = &Typed<Signature>::CallOn;
    return exported;
}

// Runs the host's command line (--calls N, --round R, --trace, --recordings FOLDER, --keep-recordings)
// against the profile's library.
int Main(int argc, char** argv, Profile profile);

}  // namespace hostile
