// Joints and joint groups: creation, attaching, feedback, anchors, axes, angles, parameters and torques.
#include <unordered_map>

#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"
#include "odewrap/vector_result.h"

namespace odewrap {

namespace {

using JointMaker = dJointID (*)(dWorldID, dJointGroupID);
using JointVectorGetter = void (*)(dJointID, dVector3);
using JointVectorSetter = void (*)(dJointID, dReal, dReal, dReal);
using JointReal = dReal (*)(dJointID);
using JointParameterSetter = void (*)(dJointID, int, dReal);
using JointParameterGetter = dReal (*)(dJointID, int);

// The feedback records ODE writes into; a joint keeps its record for as long as the library runs,
// so that a record is never freed while ODE might still write into it.
std::unordered_map<dJointID, dJointFeedback>& FeedbackRecords() {
    // The records live in an unordered_map because references to its elements stay valid when the
    // map grows or rehashes. The pointer handed to ODE for one joint therefore survives other
    // joints being added. Entries are never erased here, so a joint's record outlives the joint.
    static auto& records = *new std::unordered_map<dJointID, dJointFeedback>();  // never destroyed, as Handles()
    return records;
}

// Both handles are checked before ODE is asked for anything, so a bad world or group leaves no
// unregistered joint behind. A jointGroup of 0 makes a joint in no group. AdoptJoint keeps the
// world and group alongside the handle; that is how DestroyJoint later knows to leave a grouped
// joint to its group. 0 is what GuardedOr is given to hand back when the call is refused.
OdeHandle Create(const char* function, JointMaker make, OdeHandle world, OdeHandle jointGroup) {
    return GuardedOr(function, OdeHandle{0}, [&] {
        const dWorldID home = WorldOf(world);
        const dJointGroupID group = Optional<dJointGroupID>(jointGroup);
        return AdoptJoint(make(home, group), home, group);
    });
}

// Getters pass their vector to SetVectorResult rather than returning it, so the host reads it from
// there after the call. dVector3 holds four reals; ODE's joint getters fill the first three.
void WriteVector(const char* function, OdeHandle joint, JointVectorGetter get) {
    Guarded(function, [&] {
        dVector3 result;
        get(JointOf(joint), result);
        SetVectorResult(result);
    });
}

// The numbers are checked before the handle. A NaN vector sent with a bad handle is therefore
// refused for the vector.
void SetVector(const char* function, OdeHandle joint, JointVectorSetter set, float x, float y, float z) {
    Guarded(function, [&] {
        RequireFinite("the vector", {x, y, z});
        set(JointOf(joint), x, y, z);
    });
}

// dReal is narrowed to float by Real. A refused call yields 0.0f.
float ReadReal(const char* function, OdeHandle joint, JointReal get) {
    return GuardedOr(function, 0.0f, [&] { return Real(get(JointOf(joint))); });
}

// Some of ODE's joint functions read the first body without looking whether there is one.
dJointID AttachedJointOf(OdeHandle joint) {
    const dJointID id = JointOf(joint);
    // Only a joint with neither body is refused. A joint attached through index 1 alone passes,
    // for example one attached with body1 = 0 and a real body2.
    if (dJointGetBody(id, 0) == nullptr && dJointGetBody(id, 1) == nullptr) throw Refusal("the joint is attached to no body");
    return id;
}

// Used for the slider position and its rate, the ODE reads that need a body behind the joint.
float ReadAttachedReal(const char* function, OdeHandle joint, JointReal get) {
    return GuardedOr(function, 0.0f, [&] { return Real(get(AttachedJointOf(joint))); });
}

// RequireNumber lets infinity through, so a limit can be set to "none", but NaN is refused. The
// parameter number itself goes to ODE unchecked.
void SetParameter(const char* function, OdeHandle joint, JointParameterSetter set, int32_t parameter, float value) {
    Guarded(function, [&] {
        RequireNumber("the value", {value});
        set(JointOf(joint), parameter, value);
    });
}

// Like the setter, the parameter number is passed through as given. A refused call reads as 0.0f.
float GetParameter(const char* function, OdeHandle joint, JointParameterGetter get, int32_t parameter) {
    return GuardedOr(function, 0.0f, [&] { return Real(get(JointOf(joint), parameter)); });
}

// Not guarded itself; each caller wraps it in Guarded. The first enable creates a zeroed record
// through operator[], and later enables reuse the same one. Disabling only unhooks the record from
// ODE, so the record keeps its last values.
void SetFeedback(OdeHandle joint, bool enabled) {
    const dJointID id = JointOf(joint);
    dJointSetFeedback(id, enabled ? &FeedbackRecords()[id] : nullptr);
}

// The member pointer picks one of f1, t1, f2 or t2. ODE's pointer being null is what "not enabled"
// means here, and the same test serves odeJointFeedbackIsEnabled.
void WriteFeedback(const char* function, OdeHandle joint, dVector3 dJointFeedback::*part) {
    Guarded(function, [&] {
        const dJointFeedback* feedback = dJointGetFeedback(JointOf(joint));
        if (feedback == nullptr) throw Refusal("the joint's feedback is not enabled");
        SetVectorResult(feedback->*part);
    });
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// Each export passes __func__ so a refusal names the exported function. A jointGroup of 0 creates
// a joint that only odeJointDestroy or its world's death removes.
OdeHandle odeJointCreateBall(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateBall, world, jointGroup); }
OdeHandle odeJointCreateHinge(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateHinge, world, jointGroup); }
OdeHandle odeJointCreateSlider(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateSlider, world, jointGroup); }
OdeHandle odeJointCreateUniversal(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateUniversal, world, jointGroup); }
OdeHandle odeJointCreateHinge2(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateHinge2, world, jointGroup); }
OdeHandle odeJointCreateFixed(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateFixed, world, jointGroup); }
OdeHandle odeJointCreateAMotor(OdeHandle world, OdeHandle jointGroup) { return Create(__func__, &dJointCreateAMotor, world, jointGroup); }
// For a joint in a group, DestroyJoint returns without touching it. Its handle stays live until
// the group is emptied or destroyed.
void odeJointDestroy(OdeHandle joint) {
    Guarded(__func__, [&] { DestroyJoint(JointOf(joint)); });
}
// maximumSize goes to ODE unchecked. Only a successful create registers a handle.
OdeHandle odeJointGroupCreate(int32_t maximumSize) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return Registered(dJointGroupCreate(maximumSize), kJointGroup); });
}
void odeJointGroupDestroy(OdeHandle jointGroup) {
    Guarded(__func__, [&] { DestroyJointGroup(JointGroupOf(jointGroup)); });
}
// The members are unregistered before ODE frees them. No handle is ever left pointing at an
// emptied joint, and the group itself stays live and usable.
void odeJointGroupEmpty(OdeHandle jointGroup) {
    Guarded(__func__, [&] { EmptyJointGroup(JointGroupOf(jointGroup)); });
}
// Either body may be 0, which attaches that side to nothing. A non-zero handle must be a live
// body.
void odeJointAttach(OdeHandle joint, OdeHandle body1, OdeHandle body2) {
    Guarded(__func__, [&] { dJointAttach(JointOf(joint), Optional<dBodyID>(body1), Optional<dBodyID>(body2)); });
}
// The value is stored as a pointer-sized number and never treated as a handle. odeJointGetData
// returns it unchanged.
void odeJointSetData(OdeHandle joint, OdeHandle data) {
    Guarded(__func__, [&] { dJointSetData(JointOf(joint), HostData(data)); });
}
OdeHandle odeJointGetData(OdeHandle joint) {
    return GuardedOr(__func__, OdeHandle{0}, [&] { return HostValue(dJointGetData(JointOf(joint))); });
}
int32_t odeJointGetType(OdeHandle joint) {
    return GuardedOr(__func__, 0, [&] { return static_cast<int32_t>(dJointGetType(JointOf(joint))); });
}
// Only indices 0 and 1 reach ODE; index 2 or -1 gives 0 without asking. An empty side maps through
// HandleOf(nullptr) to 0.
OdeHandle odeJointGetBody(OdeHandle joint, int32_t index) {
    return GuardedOr(__func__, OdeHandle{0}, [&] {
        const dJointID id = JointOf(joint);
        return index == 0 || index == 1 ? HandleOf(dJointGetBody(id, index)) : OdeHandle{0};
    });
}
void odeJointFeedbackEnable(OdeHandle joint) {
    Guarded(__func__, [&] { SetFeedback(joint, true); });
}
void odeJointFeedbackDisable(OdeHandle joint) {
    Guarded(__func__, [&] { SetFeedback(joint, false); });
}
int32_t odeJointFeedbackIsEnabled(OdeHandle joint) {
    return GuardedOr(__func__, 0, [&] { return dJointGetFeedback(JointOf(joint)) != nullptr ? 1 : 0; });
}
// Any non-zero value enables, for example 5. Only 0 disables.
void odeJointSetFeedback(OdeHandle joint, int32_t enabled) {
    Guarded(__func__, [&] { SetFeedback(joint, enabled != 0); });
}
// Each read refuses a joint whose feedback is not enabled, rather than reporting zeros.
void odeJointGetFeedbackForce1(OdeHandle joint) { WriteFeedback(__func__, joint, &dJointFeedback::f1); }
void odeJointGetFeedbackTorque1(OdeHandle joint) { WriteFeedback(__func__, joint, &dJointFeedback::t1); }
void odeJointGetFeedbackForce2(OdeHandle joint) { WriteFeedback(__func__, joint, &dJointFeedback::f2); }
void odeJointGetFeedbackTorque2(OdeHandle joint) { WriteFeedback(__func__, joint, &dJointFeedback::t2); }
// Both handles must be live bodies; 0 is refused here, unlike in odeJointAttach. ODE's answer is
// narrowed to exactly 0 or 1.
int32_t odeAreConnected(OdeHandle body1, OdeHandle body2) {
    return GuardedOr(__func__, 0, [&] { return dAreConnected(BodyOf(body1), BodyOf(body2)) != 0 ? 1 : 0; });
}
// jointType is passed to ODE unchecked.
int32_t odeAreConnectedExcluding(OdeHandle body1, OdeHandle body2, int32_t jointType) {
    return GuardedOr(__func__, 0, [&] { return dAreConnectedExcluding(BodyOf(body1), BodyOf(body2), jointType) != 0 ? 1 : 0; });
}
// The anchor and axis setters all refuse NaN and infinity. A joint of the wrong type is handed to
// ODE, because JointOf checks only that the handle is a live joint.
void odeJointSetBallAnchor(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetBallAnchor, x, y, z); }
void odeJointGetBallAnchor(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetBallAnchor); }
void odeJointGetBallAnchor2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetBallAnchor2); }
void odeJointSetHingeAnchor(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetHingeAnchor, x, y, z); }
void odeJointSetHingeAxis(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetHingeAxis, x, y, z); }
void odeJointGetHingeAnchor(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHingeAnchor); }
void odeJointGetHingeAnchor2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHingeAnchor2); }
void odeJointGetHingeAxis(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHingeAxis); }
float odeJointGetHingeAngle(OdeHandle joint) { return ReadReal(__func__, joint, &dJointGetHingeAngle); }
float odeJointGetHingeAngleRate(OdeHandle joint) { return ReadReal(__func__, joint, &dJointGetHingeAngleRate); }
void odeJointSetSliderAxis(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetSliderAxis, x, y, z); }
void odeJointGetSliderAxis(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetSliderAxis); }
// Position and rate go through AttachedJointOf, because ODE reads the first body of a slider
// without checking it. The hinge readings above use the plain read.
float odeJointGetSliderPosition(OdeHandle joint) { return ReadAttachedReal(__func__, joint, &dJointGetSliderPosition); }
float odeJointGetSliderPositionRate(OdeHandle joint) { return ReadAttachedReal(__func__, joint, &dJointGetSliderPositionRate); }
void odeJointSetUniversalAnchor(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetUniversalAnchor, x, y, z); }
void odeJointSetUniversalAxis1(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetUniversalAxis1, x, y, z); }
void odeJointSetUniversalAxis2(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetUniversalAxis2, x, y, z); }
void odeJointGetUniversalAnchor(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetUniversalAnchor); }
void odeJointGetUniversalAnchor2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetUniversalAnchor2); }
void odeJointGetUniversalAxis1(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetUniversalAxis1); }
void odeJointGetUniversalAxis2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetUniversalAxis2); }
void odeJointSetHinge2Anchor(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetHinge2Anchor, x, y, z); }
void odeJointSetHinge2Axis1(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetHinge2Axis1, x, y, z); }
void odeJointSetHinge2Axis2(OdeHandle joint, float x, float y, float z) { SetVector(__func__, joint, &dJointSetHinge2Axis2, x, y, z); }
void odeJointGetHinge2Anchor(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHinge2Anchor); }
void odeJointGetHinge2Anchor2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHinge2Anchor2); }
void odeJointGetHinge2Axis1(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHinge2Axis1); }
void odeJointGetHinge2Axis2(OdeHandle joint) { WriteVector(__func__, joint, &dJointGetHinge2Axis2); }
float odeJointGetHinge2Angle1(OdeHandle joint) { return ReadReal(__func__, joint, &dJointGetHinge2Angle1); }
float odeJointGetHinge2Angle1Rate(OdeHandle joint) { return ReadReal(__func__, joint, &dJointGetHinge2Angle1Rate); }
float odeJointGetHinge2Angle2Rate(OdeHandle joint) { return ReadReal(__func__, joint, &dJointGetHinge2Angle2Rate); }
void odeJointSetFixed(OdeHandle joint) {
    Guarded(__func__, [&] { dJointSetFixed(JointOf(joint)); });
}
// The mode is given to ODE as is. Whether it is Euler mode later decides how odeJointGetAMotorAxis
// reads.
void odeJointSetAMotorMode(OdeHandle joint, int32_t mode) {
    Guarded(__func__, [&] { dJointSetAMotorMode(JointOf(joint), mode); });
}
int32_t odeJointGetAMotorMode(OdeHandle joint) {
    return GuardedOr(__func__, 0, [&] { return dJointGetAMotorMode(JointOf(joint)); });
}
void odeJointSetAMotorNumAxes(OdeHandle joint, int32_t count) {
    Guarded(__func__, [&] { dJointSetAMotorNumAxes(JointOf(joint), count); });
}
int32_t odeJointGetAMotorNumAxes(OdeHandle joint) {
    return GuardedOr(__func__, 0, [&] { return dJointGetAMotorNumAxes(JointOf(joint)); });
}
// The vector is checked before any handle.
void odeJointSetAMotorAxis(OdeHandle joint, int32_t axis, int32_t relativeTo, float x, float y, float z) {
    Guarded(__func__, [&] {
        RequireFinite("the axis", {x, y, z});
        // An axis fixed to a body is turned into that body's frame.
        const dJointID id = relativeTo != 0 ? AttachedJointOf(joint) : JointOf(joint);
        // A relativeTo of 0 sets a global axis and accepts an unattached joint. Any other value
        // needs a body, so with relativeTo 1 and no bodies the call is refused.
        dJointSetAMotorAxis(id, axis, relativeTo, x, y, z);
    });
}
void odeJointGetAMotorAxis(OdeHandle joint, int32_t axis) {
    Guarded(__func__, [&] {
        dVector3 result;
        // In Euler mode the axes are worked out from the bodies' frames.
        const dJointID id = JointOf(joint);
        // The mode is read from the plain joint first. Only in Euler mode is the attached check
        // added, so other modes read axes even with no body.
        dJointGetAMotorAxis(dJointGetAMotorMode(id) == dAMotorEuler ? AttachedJointOf(joint) : id, axis, result);
        SetVectorResult(result);
    });
}
int32_t odeJointGetAMotorAxisRel(OdeHandle joint, int32_t axis) {
    return GuardedOr(__func__, 0, [&] { return dJointGetAMotorAxisRel(JointOf(joint), axis); });
}
// Angles use RequireFinite, not RequireNumber, so an infinite angle is refused.
void odeJointSetAMotorAngle(OdeHandle joint, int32_t axis, float angle) {
    Guarded(__func__, [&] {
        RequireFinite("the angle", {angle});
        dJointSetAMotorAngle(JointOf(joint), axis, angle);
    });
}
// The axis index is passed through unchecked, here and in the rate read.
float odeJointGetAMotorAngle(OdeHandle joint, int32_t axis) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dJointGetAMotorAngle(JointOf(joint), axis)); });
}
float odeJointGetAMotorAngleRate(OdeHandle joint, int32_t axis) {
    return GuardedOr(__func__, 0.0f, [&] { return Real(dJointGetAMotorAngleRate(JointOf(joint), axis)); });
}
// The parameter setters share SetParameter, so each lets infinity through and refuses NaN.
void odeJointSetHingeParam(OdeHandle joint, int32_t parameter, float value) { SetParameter(__func__, joint, &dJointSetHingeParam, parameter, value); }
void odeJointSetSliderParam(OdeHandle joint, int32_t parameter, float value) { SetParameter(__func__, joint, &dJointSetSliderParam, parameter, value); }
void odeJointSetHinge2Param(OdeHandle joint, int32_t parameter, float value) { SetParameter(__func__, joint, &dJointSetHinge2Param, parameter, value); }
void odeJointSetUniversalParam(OdeHandle joint, int32_t parameter, float value) { SetParameter(__func__, joint, &dJointSetUniversalParam, parameter, value); }
void odeJointSetAMotorParam(OdeHandle joint, int32_t parameter, float value) { SetParameter(__func__, joint, &dJointSetAMotorParam, parameter, value); }
float odeJointGetHingeParam(OdeHandle joint, int32_t parameter) { return GetParameter(__func__, joint, &dJointGetHingeParam, parameter); }
float odeJointGetSliderParam(OdeHandle joint, int32_t parameter) { return GetParameter(__func__, joint, &dJointGetSliderParam, parameter); }
float odeJointGetHinge2Param(OdeHandle joint, int32_t parameter) { return GetParameter(__func__, joint, &dJointGetHinge2Param, parameter); }
float odeJointGetUniversalParam(OdeHandle joint, int32_t parameter) { return GetParameter(__func__, joint, &dJointGetUniversalParam, parameter); }
float odeJointGetAMotorParam(OdeHandle joint, int32_t parameter) { return GetParameter(__func__, joint, &dJointGetAMotorParam, parameter); }
// Torques and forces must be finite; unlike parameters, infinity is refused.
void odeJointAddHingeTorque(OdeHandle joint, float torque) {
    Guarded(__func__, [&] {
        RequireFinite("the torque", {torque});
        dJointAddHingeTorque(JointOf(joint), torque);
    });
}
void odeJointAddUniversalTorques(OdeHandle joint, float torque1, float torque2) {
    Guarded(__func__, [&] {
        RequireFinite("the torques", {torque1, torque2});
        dJointAddUniversalTorques(JointOf(joint), torque1, torque2);
    });
}
void odeJointAddSliderForce(OdeHandle joint, float force) {
    Guarded(__func__, [&] {
        RequireFinite("the force", {force});
        dJointAddSliderForce(JointOf(joint), force);
    });
}
void odeJointAddHinge2Torques(OdeHandle joint, float torque1, float torque2) {
    Guarded(__func__, [&] {
        RequireFinite("the torques", {torque1, torque2});
        dJointAddHinge2Torques(JointOf(joint), torque1, torque2);
    });
}
void odeJointAddAMotorTorques(OdeHandle joint, float torque1, float torque2, float torque3) {
    Guarded(__func__, [&] {
        RequireFinite("the torques", {torque1, torque2, torque3});
        // The one add call that insists on an attached body. The others only check the joint
        // handle.
        dJointAddAMotorTorques(AttachedJointOf(joint), torque1, torque2, torque3);
    });
}

}  // namespace exported
