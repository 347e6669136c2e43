// Geom shapes: spheres, boxes, planes, cylinders, capped cylinders, rays and geom transforms.
#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

// Every shape creator passes its freshly made ODE geom through this one helper, which hands it to
// AdoptGeom and returns the resulting handle.
OdeHandle Adopted(dGeomID geom) { return AdoptGeom(geom); }

using PointDepthQuery = dReal (*)(dGeomID, dReal, dReal, dReal);

// Shared by the sphere, box, plane and capsule depth queries, whose ODE functions all share the
// dReal(dGeomID, dReal, dReal, dReal) signature. The caller's __func__ is forwarded so the guard
// reports the exported name, not PointDepth.
float PointDepth(const char* function, PointDepthQuery depth, OdeHandle geom, float x, float y, float z) {
    return GuardedOr(function, 0.0f, [&] {
        RequireFinite("the point", {x, y, z});
        // The float coordinates widen to dReal for the ODE call, and Real turns the dReal depth
        // back into the float result.
        return Real(depth(GeomOf(geom), x, y, z));
    });
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// Optional<dSpaceID> turns the space handle into the ODE space argument; ODE itself accepts a null
// space and then leaves the geom in no space.
OdeHandle odeCreateSphere(OdeHandle space, float radius) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        // Only finiteness is checked here; a zero or negative radius reaches ODE unchanged.
        RequireFinite("the radius", {radius});
        return Adopted(dCreateSphere(Optional<dSpaceID>(space), radius));
    });
}
void odeGeomSphereSetRadius(OdeHandle sphere, float radius) {
    Guarded(__func__, [&] {
        RequireFinite("the radius", {radius});
        dGeomSphereSetRadius(GeomOf(sphere), radius);
    });
}
float odeGeomSphereGetRadius(OdeHandle sphere) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dGeomSphereGetRadius(GeomOf(sphere))); });
}
float odeGeomSpherePointDepth(OdeHandle sphere, float x, float y, float z) {
    return PointDepth(__func__, &dGeomSpherePointDepth, sphere, x, y, z);
}
OdeHandle odeCreateBox(OdeHandle space, float lengthX, float lengthY, float lengthZ) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        RequireFinite("the lengths", {lengthX, lengthY, lengthZ});
        return Adopted(dCreateBox(Optional<dSpaceID>(space), lengthX, lengthY, lengthZ));
    });
}
void odeGeomBoxSetLengths(OdeHandle box, float lengthX, float lengthY, float lengthZ) {
    Guarded(__func__, [&] {
        RequireFinite("the lengths", {lengthX, lengthY, lengthZ});
        dGeomBoxSetLengths(GeomOf(box), lengthX, lengthY, lengthZ);
    });
}
// Nothing is returned directly: the three lengths go out through SetVectorResult, and the lengths
// array is passed to it whole.
void odeGeomBoxGetLengths(OdeHandle box) {
    Guarded(__func__, [&] {
        dVector3 lengths;
        dGeomBoxGetLengths(GeomOf(box), lengths);
        SetVectorResult(lengths);
    });
}
float odeGeomBoxPointDepth(OdeHandle box, float x, float y, float z) {
    return PointDepth(__func__, &dGeomBoxPointDepth, box, x, y, z);
}
// The four numbers are ODE's plane equation a*x + b*y + c*z = d. For example, (0, 1, 0, 2) gives
// the plane y = 2.
OdeHandle odeCreatePlane(OdeHandle space, float a, float b, float c, float d) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        RequireFinite("the plane", {a, b, c, d});
        return Adopted(dCreatePlane(Optional<dSpaceID>(space), a, b, c, d));
    });
}
void odeGeomPlaneSetParams(OdeHandle plane, float a, float b, float c, float d) {
    Guarded(__func__, [&] {
        RequireFinite("the plane", {a, b, c, d});
        dGeomPlaneSetParams(GeomOf(plane), a, b, c, d);
    });
}
void odeGeomPlaneGetParams(OdeHandle plane) {
    Guarded(__func__, [&] {
        dVector4 parameters;
        dGeomPlaneGetParams(GeomOf(plane), parameters);
        // A dVector4 holds four values, so they are passed one by one to the four-component form
        // of SetVectorResult.
        SetVectorResult(parameters[0], parameters[1], parameters[2], parameters[3]);
    });
}
float odeGeomPlanePointDepth(OdeHandle plane, float x, float y, float z) {
    return PointDepth(__func__, &dGeomPlanePointDepth, plane, x, y, z);
}
OdeHandle odeCreateCylinder(OdeHandle space, float radius, float length) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        RequireFinite("the radius and length", {radius, length});
        return Adopted(dCreateCylinder(Optional<dSpaceID>(space), radius, length));
    });
}
void odeGeomCylinderSetParams(OdeHandle cylinder, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the radius and length", {radius, length});
        dGeomCylinderSetParams(GeomOf(cylinder), radius, length);
    });
}
// Radius and length are packed into a three-component result with a fixed 0 last. For example,
// radius 0.5 and length 2 come back as (0.5, 2, 0).
void odeGeomCylinderGetParams(OdeHandle cylinder) {
    Guarded(__func__, [&] {
        dReal radius = 0, length = 0;
        dGeomCylinderGetParams(GeomOf(cylinder), &radius, &length);
        SetVectorResult(radius, length, 0);
    });
}
// The CCylinder names are kept for the exported API but map onto ODE's capsule functions.
OdeHandle odeCreateCCylinder(OdeHandle space, float radius, float length) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        RequireFinite("the radius and length", {radius, length});
        return Adopted(dCreateCapsule(Optional<dSpaceID>(space), radius, length));
    });
}
void odeGeomCCylinderSetParams(OdeHandle capsule, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the radius and length", {radius, length});
        dGeomCapsuleSetParams(GeomOf(capsule), radius, length);
    });
}
// Same packing as the cylinder getter: (radius, length, 0).
void odeGeomCCylinderGetParams(OdeHandle capsule) {
    Guarded(__func__, [&] {
        dReal radius = 0, length = 0;
        dGeomCapsuleGetParams(GeomOf(capsule), &radius, &length);
        SetVectorResult(radius, length, 0);
    });
}
float odeGeomCCylinderPointDepth(OdeHandle capsule, float x, float y, float z) {
    return PointDepth(__func__, &dGeomCapsulePointDepth, capsule, x, y, z);
}
OdeHandle odeCreateRay(OdeHandle space, float length) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        RequireFinite("the length", {length});
        return Adopted(dCreateRay(Optional<dSpaceID>(space), length));
    });
}
void odeGeomRaySetLength(OdeHandle ray, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the length", {length});
        dGeomRaySetLength(GeomOf(ray), length);
    });
}
float odeGeomRayGetLength(OdeHandle ray) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dGeomRayGetLength(GeomOf(ray))); });
}
// All six values must be finite. The direction is handed to ODE exactly as given.
void odeGeomRaySet(OdeHandle ray, float startX, float startY, float startZ, float directionX, float directionY, float directionZ) {
    Guarded(__func__, [&] {
        RequireFinite("the start and direction", {startX, startY, startZ, directionX, directionY, directionZ});
        dGeomRaySet(GeomOf(ray), startX, startY, startZ, directionX, directionY, directionZ);
    });
}
// dGeomRayGet always fills both the start and the direction; this getter keeps only the start.
void odeGeomRayGetStart(OdeHandle ray) {
    Guarded(__func__, [&] {
        dVector3 start, direction;
        dGeomRayGet(GeomOf(ray), start, direction);
        SetVectorResult(start);
    });
}
// The twin of the start getter, keeping only the direction half of the same dGeomRayGet call.
void odeGeomRayGetDir(OdeHandle ray) {
    Guarded(__func__, [&] {
        dVector3 start, direction;
        dGeomRayGet(GeomOf(ray), start, direction);
        SetVectorResult(direction);
    });
}
OdeHandle odeCreateGeomTransform(OdeHandle space) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Adopted(dCreateGeomTransform(Optional<dSpaceID>(space))); });
}
// The transform is resolved with GeomOf and the carried geom with Optional<dGeomID>, and both go
// through CarryInTransform rather than straight to dGeomTransformSetGeom.
void odeGeomTransformSetGeom(OdeHandle transform, OdeHandle geom) {
    Guarded(__func__, [&] { CarryInTransform(GeomOf(transform), Optional<dGeomID>(geom)); });
}
OdeHandle odeGeomTransformGetGeom(OdeHandle transform) {
    // HandleOf maps the raw geom that ODE returns back to a handle.
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HandleOf(dGeomTransformGetGeom(GeomOf(transform))); });
}
void odeGeomTransformSetCleanup(OdeHandle transform, int32_t cleanup) {
    // Any nonzero value counts as true. For example, 5 sets cleanup on just as 1 would.
    Guarded(__func__, [&] { dGeomTransformSetCleanup(GeomOf(transform), cleanup != 0); });
}
int32_t odeGeomTransformGetCleanup(OdeHandle transform) {
    // The result is normalised to exactly 0 or 1, whatever nonzero value ODE reports.
    return GuardedOr(__func__, 0, [&] { return dGeomTransformGetCleanup(GeomOf(transform)) != 0 ? 1 : 0; });
}
void odeGeomTransformSetInfo(OdeHandle transform, int32_t mode) {
    // The mode is passed to ODE unchanged, with no range check here.
    Guarded(__func__, [&] { dGeomTransformSetInfo(GeomOf(transform), mode); });
}
int32_t odeGeomTransformGetInfo(OdeHandle transform) {
    return GuardedOr(__func__, 0, [&] { return dGeomTransformGetInfo(GeomOf(transform)); });
}

}  // namespace exported
