// Collision spaces: simple, hashed and quad-tree spaces and the geoms they hold.
#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

OdeHandle Adopted(dSpaceID space) {
    AdoptGeom(reinterpret_cast<dGeomID>(space));
    return HandleOf(space);
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

OdeHandle odeSimpleSpaceCreate(OdeHandle parentSpace) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Adopted(dSimpleSpaceCreate(Optional<dSpaceID>(parentSpace))); });
}
OdeHandle odeHashSpaceCreate(OdeHandle parentSpace) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Adopted(dHashSpaceCreate(Optional<dSpaceID>(parentSpace))); });
}
OdeHandle odeQuadTreeSpaceCreate(OdeHandle parentSpace, float centreX, float centreY, float centreZ, float extentX,
                                 float extentY, float extentZ, int32_t depth) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        const dVector3 centre = {centreX, centreY, centreZ, 0};
        const dVector3 extents = {extentX, extentY, extentZ, 0};
        return Adopted(dQuadTreeSpaceCreate(Optional<dSpaceID>(parentSpace), centre, extents, depth));
    });
}
void odeSpaceDestroy(OdeHandle space) {
    Guarded(__func__, [&] {
        const dSpaceID destroyed = SpaceOf(space);
        ForgetGeom(reinterpret_cast<dGeomID>(destroyed));
        dSpaceDestroy(destroyed);
    });
}
void odeHashSpaceSetLevels(OdeHandle space, int32_t minimumLevel, int32_t maximumLevel) {
    Guarded(__func__, [&] { dHashSpaceSetLevels(SpaceOf(space), minimumLevel, maximumLevel); });
}
void odeHashSpaceGetLevels(OdeHandle space) {
    Guarded(__func__, [&] {
        int minimumLevel = 0, maximumLevel = 0;
        dHashSpaceGetLevels(SpaceOf(space), &minimumLevel, &maximumLevel);
        SetVectorResult(minimumLevel, maximumLevel, 0);
    });
}
void odeSpaceSetCleanup(OdeHandle space, int32_t cleanup) {
    Guarded(__func__, [&] { dSpaceSetCleanup(SpaceOf(space), cleanup != 0); });
}
int32_t odeSpaceGetCleanup(OdeHandle space) {
    return GuardedOr(__func__, 0, [&] { return dSpaceGetCleanup(SpaceOf(space)) != 0 ? 1 : 0; });
}
void odeSpaceAdd(OdeHandle space, OdeHandle geom) {
    Guarded(__func__, [&] { dSpaceAdd(SpaceOf(space), GeomOf(geom)); });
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
        if (index < 0 || index >= dSpaceGetNumGeoms(holder)) return OdeHandle{0};
        return HandleOf(dSpaceGetGeom(holder, index));
    });
}
