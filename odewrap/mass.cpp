// Mass records: shapes by density or total mass, adjusting, moving, turning and adding.
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/orientation.h"
#include "odewrap/vector_result.h"

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// The record is zeroed before it gets a handle, so a fresh mass reads as zero everywhere. A failed
// create hands back 0.
OdeHandle odeMassCreate() {
    return GuardedOr(__func__, OdeHandle{0}, [] {
        auto* mass = new dMass;
        dMassSetZero(mass);
        return Registered(mass, kMass);
    });
}
// The handle is checked as a live mass before the delete. Later use of the same handle is refused
// by MassOf, and masses never destroyed are deleted by DestroyEverything.
void odeMassDestroy(OdeHandle mass) {
    Guarded(__func__, [&] {
        dMass* record = MassOf(mass);
        delete record;
        Unregister(record);
    });
}
void odeMassSetZero(OdeHandle mass) {
    Guarded(__func__, [&] { dMassSetZero(MassOf(mass)); });
}
// All ten values must be finite. No other check is made on them, such as on the sign of the total.
void odeMassSetParameters(OdeHandle mass, float total, float centreX, float centreY, float centreZ, float i11, float i22,
                          float i33, float i12, float i13, float i23) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total, centreX, centreY, centreZ, i11, i22, i33, i12, i13, i23});
        dMassSetParameters(MassOf(mass), total, centreX, centreY, centreZ, i11, i22, i33, i12, i13, i23);
    });
}
// The density and total variants differ only in the first value; radius is checked the same way in
// both.
void odeMassSetSphere(OdeHandle mass, float density, float radius) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {density, radius});
        dMassSetSphere(MassOf(mass), density, radius);
    });
}
void odeMassSetSphereTotal(OdeHandle mass, float total, float radius) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total, radius});
        dMassSetSphereTotal(MassOf(mass), total, radius);
    });
}
// The capped-cylinder exports drive ODE's capsule functions. direction is passed to ODE unchecked.
void odeMassSetCappedCylinder(OdeHandle mass, float density, int32_t direction, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {density, radius, length});
        dMassSetCapsule(MassOf(mass), density, direction, radius, length);
    });
}
void odeMassSetCappedCylinderTotal(OdeHandle mass, float total, int32_t direction, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total, radius, length});
        dMassSetCapsuleTotal(MassOf(mass), total, direction, radius, length);
    });
}
void odeMassSetCylinder(OdeHandle mass, float density, int32_t direction, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {density, radius, length});
        dMassSetCylinder(MassOf(mass), density, direction, radius, length);
    });
}
void odeMassSetCylinderTotal(OdeHandle mass, float total, int32_t direction, float radius, float length) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total, radius, length});
        dMassSetCylinderTotal(MassOf(mass), total, direction, radius, length);
    });
}
void odeMassSetBox(OdeHandle mass, float density, float lengthX, float lengthY, float lengthZ) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {density, lengthX, lengthY, lengthZ});
        dMassSetBox(MassOf(mass), density, lengthX, lengthY, lengthZ);
    });
}
void odeMassSetBoxTotal(OdeHandle mass, float total, float lengthX, float lengthY, float lengthZ) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total, lengthX, lengthY, lengthZ});
        dMassSetBoxTotal(MassOf(mass), total, lengthX, lengthY, lengthZ);
    });
}
void odeMassAdjust(OdeHandle mass, float total) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {total});
        dMassAdjust(MassOf(mass), total);
    });
}
void odeMassTranslate(OdeHandle mass, float x, float y, float z) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {x, y, z});
        dMassTranslate(MassOf(mass), x, y, z);
    });
}
// The angles are checked before they are turned into a matrix. MatrixFromEuler gets them in pitch,
// yaw, roll order.
void odeMassRotate(OdeHandle mass, float pitch, float yaw, float roll) {
    Guarded(__func__, [&] {
        RequireFinite("the mass values", {pitch, yaw, roll});
        dMatrix3 rotation;
        MatrixFromEuler(rotation, {pitch, yaw, roll});
        dMassRotate(MassOf(mass), rotation);
    });
}
// Both handles must be live masses; the second is added into the first.
void odeMassAdd(OdeHandle mass, OdeHandle other) {
    Guarded(__func__, [&] { dMassAdd(MassOf(mass), MassOf(other)); });
}
void odeMassCenter(OdeHandle mass) {
    Guarded(__func__, [&] {
        const dMass* record = MassOf(mass);
        // Besides the centre, the fourth slot carries the total mass. A record of mass 2 centred
        // at (1, 0, 0) reads back as (1, 0, 0, 2).
        SetVectorResult(record->c[0], record->c[1], record->c[2], record->mass);
    });
}

}  // namespace exported
