// Collision spaces: simple, hashed and quad-tree spaces and the geoms they hold.
#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

constexpr int32_t kDeepestQuadTree = 10;

// Spaces are handled as geoms here: the space ID is cast to a geom ID and given a geom handle
// through AdoptGeom. This is why odeSpaceDestroy casts it back and destroys it as a geom.
OdeHandle Adopted(dSpaceID space) { return AdoptGeom(reinterpret_cast<dGeomID>(space)); }

// A collision pass would follow a loop of spaces forever; a carried geom is tested through its transform.
void AddToSpace(dSpaceID space, dGeomID geom) {
    // Walks up from the target space through each space that holds it, refusing if the geom being
    // added is one of them. For example, if space A holds B, adding A to B checks B, then B's
    // holder A, which equals the geom, so it is refused.
    for (dSpaceID holder = space; holder != nullptr; holder = dGeomGetSpace(reinterpret_cast<dGeomID>(holder))) {
        if (reinterpret_cast<dGeomID>(holder) == geom) throw Refusal("a space cannot go into itself or a space it holds");
    }
    // A geom with no record (FindRecord gives null) passes this check; only a recorded carrier
    // causes a refusal.
    const GeomRecord* record = FindRecord(geom);
    if (record != nullptr && record->carrier != nullptr) throw Refusal("the geom is carried by a geom transform");
    // Reached only after both checks, so a refused add leaves the space as it was.
    dSpaceAdd(space, geom);
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

OdeHandle odeSimpleSpaceCreate(OdeHandle parentSpace) {
    // Handle 0 is the fallback given to GuardedOr for a call that fails.
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Adopted(dSimpleSpaceCreate(Optional<dSpaceID>(parentSpace))); });
}
OdeHandle odeHashSpaceCreate(OdeHandle parentSpace) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Adopted(dHashSpaceCreate(Optional<dSpaceID>(parentSpace))); });
}
OdeHandle odeQuadTreeSpaceCreate(OdeHandle parentSpace, float centreX, float centreY, float centreZ, float extentX,
                                 float extentY, float extentZ, int32_t depth) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        // Finiteness is checked first: a NaN extent compares false with 0 and would slip past the
        // sign test below.
        RequireFinite("the centre and extents", {centreX, centreY, centreZ, extentX, extentY, extentZ});
        if (extentX < 0 || extentY < 0 || extentZ < 0) throw Refusal("the extents must not be negative");
        // Each level has four times the cells of the one above: deeper trees would take all memory.
        // Depth 0 is a tree of one cell.
        if (depth < 0 || depth > kDeepestQuadTree) {
            // For depth 11 the text reads "the depth must be from 0 to 10, not 11".
            throw Refusal("the depth must be from 0 to " + std::to_string(kDeepestQuadTree) + ", not " + std::to_string(depth));
        }
        // A dVector3 holds four reals; only the first three are used, and the fourth is set to 0.
        const dVector3 centre = {centreX, centreY, centreZ, 0};
        const dVector3 extents = {extentX, extentY, extentZ, 0};
        return Adopted(dQuadTreeSpaceCreate(Optional<dSpaceID>(parentSpace), centre, extents, depth));
    });
}
void odeSpaceDestroy(OdeHandle space) {
    // The space goes through the same destruction path as any other geom, since Adopted registered
    // it as one.
    Guarded(__func__, [&] { DestroyGeom(reinterpret_cast<dGeomID>(SpaceOf(space))); });
}
void odeHashSpaceSetLevels(OdeHandle space, int32_t minimumLevel, int32_t maximumLevel) {
    // The levels are passed to ODE without any range check of their own.
    Guarded(__func__, [&] { dHashSpaceSetLevels(SpaceOf(space), minimumLevel, maximumLevel); });
}
void odeHashSpaceGetLevels(OdeHandle space) {
    Guarded(__func__, [&] {
        int minimumLevel = 0, maximumLevel = 0;
        dHashSpaceGetLevels(SpaceOf(space), &minimumLevel, &maximumLevel);
        // The host reads the minimum with odeVectorX and the maximum with odeVectorY; Z is 0, and
        // W takes SetVectorResult's default 0.
        SetVectorResult(minimumLevel, maximumLevel, 0);
    });
}
void odeSpaceSetCleanup(OdeHandle space, int32_t cleanup) {
    // Any nonzero value turns cleanup on.
    Guarded(__func__, [&] { dSpaceSetCleanup(SpaceOf(space), cleanup != 0); });
}
int32_t odeSpaceGetCleanup(OdeHandle space) {
    // Whatever nonzero value ODE returns, the host sees exactly 1.
    return GuardedOr(__func__, 0, [&] { return dSpaceGetCleanup(SpaceOf(space)) != 0 ? 1 : 0; });
}
void odeSpaceAdd(OdeHandle space, OdeHandle geom) {
    Guarded(__func__, [&] { AddToSpace(SpaceOf(space), GeomOf(geom)); });
}
void odeSpaceRemove(OdeHandle space, OdeHandle geom) {
    Guarded(__func__, [&] { dSpaceRemove(SpaceOf(space), GeomOf(geom)); });
}
int32_t odeSpaceQuery(OdeHandle space, OdeHandle geom) {
    return GuardedOr(__func__, 0, [&] { return dSpaceQuery(SpaceOf(space), GeomOf(geom)) != 0 ? 1 : 0; });
}
int32_t odeSpaceGetNumGeoms(OdeHandle space) {
    return GuardedOr(__func__, 0, [&] { return dSpaceGetNumGeoms(SpaceOf(space)); });
}
OdeHandle odeSpaceGetGeom(OdeHandle space, int32_t index) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        const dSpaceID holder = SpaceOf(space);
        // An out-of-range index returns handle 0 and never reaches dSpaceGetGeom. With 3 geoms,
        // both -1 and 3 give 0.
        if (index < 0 || index >= dSpaceGetNumGeoms(holder)) return OdeHandle{0};
        // HandleOf maps the geom back to the handle it already has.
        return HandleOf(dSpaceGetGeom(holder, index));
    });
}

}  // namespace exported
