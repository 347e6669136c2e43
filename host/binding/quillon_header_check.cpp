// Compile-time check that the host's engine list and the library's own list (quillon.h) agree.
//
// The two lists are kept apart on purpose (a library build may lack names the host binds), so
// nothing else stops them from drifting. For every name in both, the argument count (hence the
// decorated byte count) must match, and each argument and the result must travel the same way: a
// float in place of an integer would be passed in another register and arrive as garbage.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "quillon.h"

namespace binding {
namespace {

// One letter per value: v none, f float, i 32-bit integer, w 64-bit word (pointer or handle).
template <class Value>
constexpr char KindOf() {
    if constexpr (std::is_void_v<Value>) {
        return 'v';
    } else if constexpr (std::is_floating_point_v<Value>) {
        return sizeof(Value) == 4 ? 'f' : 'd';
    } else if constexpr (std::is_pointer_v<Value> || sizeof(Value) == 8) {
        return 'w';
    } else {
        return sizeof(Value) == 4 ? 'i' : '?';
    }
}

struct Shape {
    char text[16]{};
    constexpr std::string_view View() const { return std::string_view(text); }
};

template <class Function>
struct ShapeOf;

template <class Result, class... Arguments>
struct ShapeOf<Result(Arguments...)> {
    static constexpr Shape value = [] {
        Shape shape;
        std::size_t at = 0;
        shape.text[at++] = KindOf<Result>();
        ((shape.text[at++] = KindOf<Arguments>()), ...);
        return shape;
    }();
};

struct HostShape {
    std::string_view name;
    Shape shape;
};

constexpr HostShape kHostShapes[] = {
#define HOST_ENGINE_FUNCTION(Result, Name, Parameters) {#Name, ShapeOf<Result Parameters>::value},
#include "host/binding/engine_functions.h"
#undef HOST_ENGINE_FUNCTION
};

constexpr bool AgreesWithHost(std::string_view name, const Shape& library) {
    for (const HostShape& host : kHostShapes) {
        if (host.name == name) return host.shape.View() == library.View();
    }
    return true;  // a function the host does not bind
}

#define QUILLON_EXPORT(Result, Name, Parameters)                                    \
    static_assert(AgreesWithHost(#Name, ShapeOf<Result Parameters>::value),         \
                  "host/binding/engine_functions.h and quillon.h disagree on " #Name);
#include "quillon.h"

}  // namespace
}  // namespace binding
