// Worlds: gravity, solver parameters, automatic disabling defaults and stepping.
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/stepping.h"
#include "odewrap/vector_result.h"

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

OdeHandle odeWorldCreate() {
    return GuardedOr(__func__, OdeHandle{0}, [] {
        const dWorldID world = dWorldCreate();
        // The world gets its own threading before it is registered, so StepWorld finds an entry
        // for it in the threading map from the first step on.
        GiveOwnThreading(world);
        return Registered(world, kWorld);
    });
}
void odeWorldDestroy(OdeHandle world) {
    Guarded(__func__, [&] { DestroyWorld(WorldOf(world)); });
}
void odeWorldSetGravity(OdeHandle world, float x, float y, float z) {
    Guarded(__func__, [&] {
        // All three components are checked before anything is set, so a refused call keeps the old
        // gravity.
        RequireFinite("gravity", {x, y, z});
        dWorldSetGravity(WorldOf(world), x, y, z);
    });
}
void odeWorldGetGravity(OdeHandle world) {
    Guarded(__func__, [&] {
        dVector3 gravity;
        dWorldGetGravity(WorldOf(world), gravity);
        // dWorldGetGravity fills x, y and z; SetVectorResult stores them for odeVectorX/Y/Z, with
        // W set to 0.
        SetVectorResult(gravity);
    });
}
void odeWorldSetERP(OdeHandle world, float erp) {
    Guarded(__func__, [&] {
        // A non-finite value is refused before ODE is given it.
        RequireFinite("the error reduction parameter", {erp});
        dWorldSetERP(WorldOf(world), erp);
    });
}
float odeWorldGetERP(OdeHandle world) {
    // Real turns ODE's dReal into the float returned to the host, as the vector result does.
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetERP(WorldOf(world))); });
}
void odeWorldSetCFM(OdeHandle world, float cfm) {
    Guarded(__func__, [&] {
        RequireFinite("the constraint force mixing", {cfm});
        dWorldSetCFM(WorldOf(world), cfm);
    });
}
float odeWorldGetCFM(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetCFM(WorldOf(world))); });
}
void odeWorldSetAutoDisableFlag(OdeHandle world, int32_t flag) {
    // Any nonzero flag turns automatic disabling on.
    Guarded(__func__, [&] { dWorldSetAutoDisableFlag(WorldOf(world), flag != 0); });
}
int32_t odeWorldGetAutoDisableFlag(OdeHandle world) {
    // Whatever nonzero value ODE returns, the host sees exactly 1.
    return GuardedOr(__func__, 0, [&] { return dWorldGetAutoDisableFlag(WorldOf(world)) != 0 ? 1 : 0; });
}
void odeWorldSetAutoDisableLinearThreshold(OdeHandle world, float threshold) {
    Guarded(__func__, [&] {
        // This uses RequireNumber rather than the RequireFinite used for gravity, ERP and CFM. The
        // same check guards the angular threshold, the time and the correcting speed.
        RequireNumber("the threshold", {threshold});
        dWorldSetAutoDisableLinearThreshold(WorldOf(world), threshold);
    });
}
float odeWorldGetAutoDisableLinearThreshold(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetAutoDisableLinearThreshold(WorldOf(world))); });
}
void odeWorldSetAutoDisableAngularThreshold(OdeHandle world, float threshold) {
    Guarded(__func__, [&] {
        RequireNumber("the threshold", {threshold});
        dWorldSetAutoDisableAngularThreshold(WorldOf(world), threshold);
    });
}
float odeWorldGetAutoDisableAngularThreshold(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetAutoDisableAngularThreshold(WorldOf(world))); });
}
void odeWorldSetAutoDisableSteps(OdeHandle world, int32_t steps) {
    // The step count is passed unchecked, negative values included.
    Guarded(__func__, [&] { dWorldSetAutoDisableSteps(WorldOf(world), steps); });
}
int32_t odeWorldGetAutoDisableSteps(OdeHandle world) {
    return GuardedOr(__func__, 0, [&] { return dWorldGetAutoDisableSteps(WorldOf(world)); });
}
void odeWorldSetAutoDisableTime(OdeHandle world, float seconds) {
    Guarded(__func__, [&] {
        RequireNumber("the time", {seconds});
        dWorldSetAutoDisableTime(WorldOf(world), seconds);
    });
}
float odeWorldGetAutoDisableTime(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetAutoDisableTime(WorldOf(world))); });
}
void odeWorldImpulseToForce(OdeHandle world, float stepSize, float x, float y, float z) {
    Guarded(__func__, [&] {
        // The step size and the three impulse components are checked together before any
        // conversion.
        RequireFinite("the step size and impulse", {stepSize, x, y, z});
        dVector3 force;
        // ODE divides the impulse by the step size: an impulse of (2, 0, 0) over a step of 0.5
        // gives a force of (4, 0, 0).
        dWorldImpulseToForce(WorldOf(world), stepSize, x, y, z, force);
        // The force is read back through odeVectorX/Y/Z.
        SetVectorResult(force);
    });
}
void odeWorldStep(OdeHandle world, float stepSize) {
    Guarded(__func__, [&] {
        // Both step kinds share StepWorld and differ only in the ODE step function passed.
        // StepWorld checks the step size and every body of this world before the step, and puts
        // the world on fresh threading if the step throws.
        StepWorld(WorldOf(world), stepSize, &dWorldStep);
    });
}
void odeWorldQuickStep(OdeHandle world, float stepSize) {
    Guarded(__func__, [&] {
        StepWorld(WorldOf(world), stepSize, &dWorldQuickStep);
    });
}
void odeWorldSetQuickStepNumIterations(OdeHandle world, int32_t iterations) {
    // The iteration count reaches ODE unchecked.
    Guarded(__func__, [&] { dWorldSetQuickStepNumIterations(WorldOf(world), iterations); });
}
int32_t odeWorldGetQuickStepNumIterations(OdeHandle world) {
    return GuardedOr(__func__, 0, [&] { return dWorldGetQuickStepNumIterations(WorldOf(world)); });
}
void odeWorldSetContactMaxCorrectingVel(OdeHandle world, float speed) {
    Guarded(__func__, [&] {
        RequireNumber("the speed", {speed});
        // The speed is checked with RequireNumber, like the automatic-disabling limits.
        dWorldSetContactMaxCorrectingVel(WorldOf(world), speed);
    });
}
float odeWorldGetContactMaxCorrectingVel(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetContactMaxCorrectingVel(WorldOf(world))); });
}
void odeWorldSetContactSurfaceLayer(OdeHandle world, float depth) {
    Guarded(__func__, [&] {
        // The surface layer must be finite; its sign is not checked here.
        RequireFinite("the depth", {depth});
        dWorldSetContactSurfaceLayer(WorldOf(world), depth);
    });
}
float odeWorldGetContactSurfaceLayer(OdeHandle world) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dWorldGetContactSurfaceLayer(WorldOf(world))); });
}

}  // namespace exported
