// The collision records of the last pass, read per geom and per set.
#include <string>

#include "odewrap/geom_records.h"
#include "odewrap/handles.h"

namespace odewrap {

namespace {

using Set = std::vector<CollisionRecord> GeomRecord::*;

// Resolves the geom's handle to its record and picks asFirst or asSecond through the member
// pointer; a geom with no record gets an empty one, so it has no collisions to read.
const CollisionRecord& RecordAt(OdeHandle geom, Set set, int32_t index) {
    const std::vector<CollisionRecord>& records = RecordOf(GeomOf(geom)).*set;
    // Both ends are checked before indexing: with 3 records, index 3 or -1 throws a Refusal that
    // names the position and the count.
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        throw Refusal("no collision at position " + std::to_string(index) + " of " + std::to_string(records.size()));
    }
    return records[index];
}

// Counts the contacts in one set from the last pass; 0 is the fallback handed to GuardedOr for
// this call.
int32_t Count(const char* function, OdeHandle geom, Set set) {
    return GuardedOr(function, 0, [&] { return static_cast<int32_t>((RecordOf(GeomOf(geom)).*set).size()); });
}

// The handle the other geom had when the pass recorded it; the fallback 0 is the same value
// HandleOf gives for no object.
OdeHandle Other(const char* function, OdeHandle geom, Set set, int32_t index) {
    return GuardedOr(function, OdeHandle{0}, [&] { return RecordAt(geom, set, index).other; });
}

// Reads one float of a record, chosen by member pointer, so all fourteen position, normal and
// depth readers below share this one path.
float Field(const char* function, OdeHandle geom, Set set, int32_t index, float CollisionRecord::*field) {
    return GuardedOr(function, 0.0f, [&] { return RecordAt(geom, set, index).*field; });
}

// asFirst holds contacts where the geom was ODE's g1 and the other geom was g2; asSecond holds the
// reverse, as RecordCollision fills them.
constexpr Set kFirst = &GeomRecord::asFirst;
constexpr Set kSecond = &GeomRecord::asSecond;

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t odeGeom1CountCollisions(OdeHandle geom) { return Count(__func__, geom, kFirst); }
OdeHandle odeGeom1CollisionGeom(OdeHandle geom, int32_t index) { return Other(__func__, geom, kFirst, index); }
float odeGeom1CollisionX(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::x); }
float odeGeom1CollisionY(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::y); }
float odeGeom1CollisionZ(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::z); }
float odeGeom1CollisionNX(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::nx); }
float odeGeom1CollisionNY(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::ny); }
float odeGeom1CollisionNZ(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::nz); }
float odeGeom1CollisionDepth(OdeHandle geom, int32_t index) { return Field(__func__, geom, kFirst, index, &CollisionRecord::depth); }
// The Geom2 readers mirror the Geom1 ones on asSecond, so the same contact is read here from g2's
// side, with other naming g1.
int32_t odeGeom2CountCollisions(OdeHandle geom) { return Count(__func__, geom, kSecond); }
OdeHandle odeGeom2CollisionGeom(OdeHandle geom, int32_t index) { return Other(__func__, geom, kSecond, index); }
float odeGeom2CollisionX(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::x); }
float odeGeom2CollisionY(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::y); }
float odeGeom2CollisionZ(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::z); }
float odeGeom2CollisionNX(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::nx); }
float odeGeom2CollisionNY(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::ny); }
float odeGeom2CollisionNZ(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::nz); }
float odeGeom2CollisionDepth(OdeHandle geom, int32_t index) { return Field(__func__, geom, kSecond, index, &CollisionRecord::depth); }

}  // namespace exported
