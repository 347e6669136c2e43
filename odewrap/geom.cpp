// Geoms of any shape: their data, body, placement, bounds, space, class, bits and enabling.
#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/orientation.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

// One coordinate of the geom's position: dGeomGetPosition points at three reals, and axis 0, 1 or
// 2 picks x, y or z before Real converts it; 0 is the fallback.
float Component(const char* function, OdeHandle geom, int axis) {
    return GuardedOr(function, 0.0f, [&] { return Real(dGeomGetPosition(GeomOf(geom))[axis]); });
}

// Converts the whole rotation matrix to pitch, yaw and roll and keeps only the member the pointer
// names, so each single-angle reader does the full conversion.
float Angle(const char* function, OdeHandle geom, dReal EulerAngles::*angle) {
    return GuardedOr(function, 0.0f, [&] { return Real(EulerFromMatrix(dGeomGetRotation(GeomOf(geom))).*angle); });
}

void WriteBoundsCorner(const char* function, OdeHandle geom, int corner) {
    Guarded(function, [&] {
        dReal bounds[6];  // min x, max x, min y, max y, min z, max z
        dGeomGetAABB(GeomOf(geom), bounds);
        // corner 0 takes indices 0, 2 and 4, the minimums, and corner 1 takes 1, 3 and 5, the
        // maximums.
        SetVectorResult(bounds[corner], bounds[2 + corner], bounds[4 + corner]);
    });
}

// ODE's bit fields are as wide as a long; the interface carries their low 32 bits.
unsigned long WithLowBits(int32_t bits) {
    // Splitting the shift into 31 and 1 avoids shifting by the full width. With a 32-bit long the
    // mask becomes 0 and only the 32 bits remain; with a 64-bit long the high 32 bits are all set,
    // so bits 5 becomes 0xFFFFFFFF00000005.
    return (~0ul << 31 << 1) | static_cast<std::uint32_t>(bits);
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void odeGeomDestroy(OdeHandle geom) {
    Guarded(__func__, [&] { DestroyGeom(GeomOf(geom)); });
}
void odeGeomSetData(OdeHandle geom, OdeHandle data) {
    Guarded(__func__, [&] { dGeomSetData(GeomOf(geom), HostData(data)); });
}
OdeHandle odeGeomGetData(OdeHandle geom) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HostValue(dGeomGetData(GeomOf(geom))); });
}
void odeGeomSetBody(OdeHandle geom, OdeHandle body) {
    Guarded(__func__, [&] { dGeomSetBody(GeomOf(geom), Optional<dBodyID>(body)); });
}
OdeHandle odeGeomGetBody(OdeHandle geom) {
    // HandleOf gives 0 for a geom without a body, and throws a Refusal if ODE answers a body this
    // library never registered.
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HandleOf(dGeomGetBody(GeomOf(geom))); });
}
void odeGeomSetPosition(OdeHandle geom, float x, float y, float z) {
    Guarded(__func__, [&] {
        // Positions must be finite: NaN or infinity is refused before ODE sees them.
        RequireFinite("the position", {x, y, z});
        dGeomSetPosition(GeomOf(geom), x, y, z);
    });
}
void odeGeomSetRotation(OdeHandle geom, float pitch, float yaw, float roll) {
    Guarded(__func__, [&] {
        RequireFinite("the angles", {pitch, yaw, roll});
        dMatrix3 rotation;
        MatrixFromEuler(rotation, {pitch, yaw, roll});
        dGeomSetRotation(GeomOf(geom), rotation);
    });
}
void odeGeomSetQuaternion(OdeHandle geom, float w, float x, float y, float z) {
    Guarded(__func__, [&] {
        RequireFinite("the quaternion", {w, x, y, z});
        // Components go in ODE's w, x, y, z order and reach ODE as given, with no normalizing
        // here.
        const dQuaternion orientation = {w, x, y, z};
        dGeomSetQuaternion(GeomOf(geom), orientation);
    });
}
void odeGeomSetAxisAngle(OdeHandle geom, float axisX, float axisY, float axisZ, float angle) {
    Guarded(__func__, [&] {
        // All four values, the angle included, are checked before ODE builds the quaternion.
        RequireFinite("the axis and angle", {axisX, axisY, axisZ, angle});
        dQuaternion orientation;
        dQFromAxisAndAngle(orientation, axisX, axisY, axisZ, angle);
        dGeomSetQuaternion(GeomOf(geom), orientation);
    });
}
void odeGeomGetPosition(OdeHandle geom) {
    Guarded(__func__, [&] { SetVectorResult(dGeomGetPosition(GeomOf(geom))); });
}
float odeGeomGetPositionX(OdeHandle geom) { return Component(__func__, geom, 0); }
float odeGeomGetPositionY(OdeHandle geom) { return Component(__func__, geom, 1); }
float odeGeomGetPositionZ(OdeHandle geom) { return Component(__func__, geom, 2); }
void odeGeomGetRotation(OdeHandle geom) {
    Guarded(__func__, [&] {
        // Answers all three angles from one conversion, where odeGeomGetPitch and its siblings
        // each convert on their own.
        const EulerAngles angles = EulerFromMatrix(dGeomGetRotation(GeomOf(geom)));
        SetVectorResult(angles.pitch, angles.yaw, angles.roll);
    });
}
void odeGeomGetQuaternion(OdeHandle geom) {
    Guarded(__func__, [&] {
        dQuaternion orientation;
        dGeomGetQuaternion(GeomOf(geom), orientation);
        SetQuaternionResult(orientation);
    });
}
void odeGeomGetAxisAngle(OdeHandle geom) {
    Guarded(__func__, [&] {
        dQuaternion orientation;
        dGeomGetQuaternion(GeomOf(geom), orientation);
        const AxisAngle turn = AxisAngleFromQuaternion(orientation);
        // Four values go out: the axis x, y and z, then the angle.
        SetVectorResult(turn.x, turn.y, turn.z, turn.angle);
    });
}
float odeGeomGetPitch(OdeHandle geom) { return Angle(__func__, geom, &EulerAngles::pitch); }
float odeGeomGetYaw(OdeHandle geom) { return Angle(__func__, geom, &EulerAngles::yaw); }
float odeGeomGetRoll(OdeHandle geom) { return Angle(__func__, geom, &EulerAngles::roll); }
void odeGeomGetAABBMin(OdeHandle geom) { WriteBoundsCorner(__func__, geom, 0); }
void odeGeomGetAABBMax(OdeHandle geom) { WriteBoundsCorner(__func__, geom, 1); }
int32_t odeGeomIsSpace(OdeHandle geom) {
    // Any nonzero answer from ODE becomes 1, so the host sees only 0 or 1; 0 is also the fallback.
    return GuardedOr(__func__, 0, [&] { return dGeomIsSpace(GeomOf(geom)) != 0 ? 1 : 0; });
}
OdeHandle odeGeomGetSpace(OdeHandle geom) {
    // A geom in no space answers 0, since HandleOf maps null to 0.
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HandleOf(dGeomGetSpace(GeomOf(geom))); });
}
int32_t odeGeomGetClass(OdeHandle geom) {
    // -1 is the fallback because ODE's class numbers start at 0, so it cannot be mistaken for a
    // class.
    return GuardedOr(__func__, -1, [&] { return dGeomGetClass(GeomOf(geom)); });
}
void odeGeomSetCategoryBits(OdeHandle geom, int32_t bits) {
    Guarded(__func__, [&] { dGeomSetCategoryBits(GeomOf(geom), WithLowBits(bits)); });
}
void odeGeomSetCollideBits(OdeHandle geom, int32_t bits) {
    Guarded(__func__, [&] { dGeomSetCollideBits(GeomOf(geom), WithLowBits(bits)); });
}
int32_t odeGeomGetCategoryBits(OdeHandle geom) {
    // Only the low 32 bits come back, read as signed: 0xFFFFFFFF00000005 answers 5, and a set bit
    // 31 makes the result negative.
    return GuardedOr(__func__, 0, [&] { return static_cast<int32_t>(static_cast<std::uint32_t>(dGeomGetCategoryBits(GeomOf(geom)))); });
}
int32_t odeGeomGetCollideBits(OdeHandle geom) {
    return GuardedOr(__func__, 0, [&] { return static_cast<int32_t>(static_cast<std::uint32_t>(dGeomGetCollideBits(GeomOf(geom)))); });
}
void odeGeomEnable(OdeHandle geom) {
    Guarded(__func__, [&] { dGeomEnable(GeomOf(geom)); });
}
void odeGeomDisable(OdeHandle geom) {
    Guarded(__func__, [&] { dGeomDisable(GeomOf(geom)); });
}
int32_t odeGeomIsEnabled(OdeHandle geom) {
    // Normalized to 0 or 1, like odeGeomIsSpace.
    return GuardedOr(__func__, 0, [&] { return dGeomIsEnabled(GeomOf(geom)) != 0 ? 1 : 0; });
}

}  // namespace exported
