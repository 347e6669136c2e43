// The global contact settings and those of single geoms, member by member.
#include "odewrap/contact_settings.h"

#include <algorithm>

#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/vector_result.h"

namespace odewrap {

// Copies each Surface member into the matching dSurfaceParameters field one to one; mode passes
// through untouched, so the mode bits the host set decide which of the other values ODE reads.
void Surface::ApplyTo(dContact& contact) const {
    contact.surface.mode = mode;
    contact.surface.mu = mu;
    contact.surface.mu2 = mu2;
    contact.surface.bounce = bounce;
    contact.surface.bounce_vel = bounceVel;
    contact.surface.soft_erp = softErp;
    contact.surface.soft_cfm = softCfm;
    contact.surface.motion1 = motion1;
    contact.surface.motion2 = motion2;
    contact.surface.slip1 = slip1;
    contact.surface.slip2 = slip2;
    // fdir1 belongs to the contact, not to its surface, so it is copied outside contact.surface.
    for (int axis = 0; axis < 3; ++axis) contact.fdir1[axis] = fdir1[axis];
}

// A function-local static, built on first use, holds the single global settings that Global() and
// SurfaceFor read.
ContactSettings& Contacts() {
    static ContactSettings settings;
    return settings;
}

namespace {

Surface& Global() { return Contacts().surface; }

// What a geom reads: its own settings, or the global ones while it has none.
const Surface& SurfaceOf(OdeHandle geom) {
    const GeomRecord& record = RecordOf(GeomOf(geom));
    return record.ownSurface ? *record.ownSurface : Global();
}

// What a geom's setter changes: its own settings, started as a copy of the global ones.
Surface& OwnSurfaceOf(OdeHandle geom) {
    GeomRecord& record = RecordOf(GeomOf(geom));
    // The first own setter copies the whole global surface, so a geom that sets only bounce keeps
    // the global mu of that moment and stops following later global changes. Example: global mu
    // 0.5, geom bounce set to 0.2, then global mu set to 1; the geom still reads mu 0.5.
    if (!record.ownSurface) record.ownSurface = Global();
    return *record.ownSurface;
}

// NaN in a contact's surface spreads through the step to every body it touches; infinity has its
// meaning (infinite friction).
void RequireSurfaceValue(std::int32_t) {}
// The float overload refuses NaN only, and the int overload accepts every mode, so the Value type
// alone decides whether a setter checks anything.
void RequireSurfaceValue(float value) { RequireNumber("the value", {value}); }

template <class Value>
void SetGlobal(const char* function, Value Surface::*member, Value value) {
    Guarded(function, [&] {
        // The check runs before the write, so a refused value leaves the setting as it was.
        RequireSurfaceValue(value);
        Global().*member = value;
    });
}

template <class Value>
void SetOwn(const char* function, OdeHandle geom, Value Surface::*member, Value value) {
    Guarded(function, [&] {
        // The check comes before OwnSurfaceOf, so a refused value neither changes the geom nor
        // gives it its own copy of the global surface.
        RequireSurfaceValue(value);
        OwnSurfaceOf(geom).*member = value;
    });
}

template <class Value>
Value GetOwn(const char* function, OdeHandle geom, Value Surface::*member) {
    // A geom without its own settings answers the global value; Value{}, that is 0, is the
    // fallback given to GuardedOr.
    return GuardedOr(function, Value{}, [&] { return SurfaceOf(geom).*member; });
}

void SetDirection(float (&direction)[3], float x, float y, float z) {
    // Unlike the other surface floats, a direction must be finite: infinity is refused too, and
    // nothing is written unless all three values pass.
    RequireFinite("the direction", {x, y, z});
    direction[0] = x;
    direction[1] = y;
    direction[2] = z;
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// Clamped rather than refused: 0 or a negative count becomes 1, and 100 becomes
// kMostContactsPerPair, 64.
void odeContactSetMaxContacts(int32_t count) { Contacts().maxContacts = std::clamp(count, 1, kMostContactsPerPair); }
int32_t odeContactGetMaxContacts() { return Contacts().maxContacts; }
// The global mode is stored with no Guarded call and no check, and the per-geom mode setter also
// accepts any value.
void odeContactSetMode(int32_t mode) { Global().mode = mode; }
int32_t odeContactGetMode() { return Global().mode; }
void odeContactSetMu(float mu) { SetGlobal(__func__, &Surface::mu, mu); }
float odeContactGetMu() { return Global().mu; }
void odeContactSetMu2(float mu2) { SetGlobal(__func__, &Surface::mu2, mu2); }
float odeContactGetMu2() { return Global().mu2; }
void odeContactSetFDir1(float x, float y, float z) {
    Guarded(__func__, [&] { SetDirection(Global().fdir1, x, y, z); });
}
// The three components go out through SetVectorResult; the function itself returns nothing.
void odeContactGetFDir1() { SetVectorResult(Global().fdir1[0], Global().fdir1[1], Global().fdir1[2]); }
void odeContactSetBounce(float bounce) { SetGlobal(__func__, &Surface::bounce, bounce); }
float odeContactGetBounce() { return Global().bounce; }
void odeContactSetBounceVel(float speed) { SetGlobal(__func__, &Surface::bounceVel, speed); }
float odeContactGetBounceVel() { return Global().bounceVel; }
void odeContactSetSoftERP(float erp) { SetGlobal(__func__, &Surface::softErp, erp); }
float odeContactGetSoftERP() { return Global().softErp; }
void odeContactSetSoftCFM(float cfm) { SetGlobal(__func__, &Surface::softCfm, cfm); }
float odeContactGetSoftCFM() { return Global().softCfm; }
void odeContactSetMotion1(float speed) { SetGlobal(__func__, &Surface::motion1, speed); }
float odeContactGetMotion1() { return Global().motion1; }
void odeContactSetMotion2(float speed) { SetGlobal(__func__, &Surface::motion2, speed); }
float odeContactGetMotion2() { return Global().motion2; }
void odeContactSetSlip1(float slip) { SetGlobal(__func__, &Surface::slip1, slip); }
float odeContactGetSlip1() { return Global().slip1; }
void odeContactSetSlip2(float slip) { SetGlobal(__func__, &Surface::slip2, slip); }
float odeContactGetSlip2() { return Global().slip2; }

// Per-geom setters write the geom's own surface; see OwnSurfaceOf for the copy made by the first
// one.
void odeGeomContactSetMode(OdeHandle geom, int32_t mode) { SetOwn(__func__, geom, &Surface::mode, mode); }
int32_t odeGeomContactGetMode(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::mode); }
void odeGeomContactSetMu(OdeHandle geom, float mu) { SetOwn(__func__, geom, &Surface::mu, mu); }
float odeGeomContactGetMu(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::mu); }
void odeGeomContactSetMu2(OdeHandle geom, float mu2) { SetOwn(__func__, geom, &Surface::mu2, mu2); }
float odeGeomContactGetMu2(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::mu2); }
void odeGeomContactSetFDir1(OdeHandle geom, float x, float y, float z) {
    Guarded(__func__, [&] { SetDirection(OwnSurfaceOf(geom).fdir1, x, y, z); });
}
// Reads through SurfaceOf, so a geom without its own settings answers the global direction.
void odeGeomContactGetFDir1(OdeHandle geom) {
    Guarded(__func__, [&] {
        const float* direction = SurfaceOf(geom).fdir1;
        SetVectorResult(direction[0], direction[1], direction[2]);
    });
}
void odeGeomContactSetBounce(OdeHandle geom, float bounce) { SetOwn(__func__, geom, &Surface::bounce, bounce); }
float odeGeomContactGetBounce(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::bounce); }
void odeGeomContactSetBounceVel(OdeHandle geom, float speed) { SetOwn(__func__, geom, &Surface::bounceVel, speed); }
float odeGeomContactGetBounceVel(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::bounceVel); }
void odeGeomContactSetSoftERP(OdeHandle geom, float erp) { SetOwn(__func__, geom, &Surface::softErp, erp); }
float odeGeomContactGetSoftERP(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::softErp); }
void odeGeomContactSetSoftCFM(OdeHandle geom, float cfm) { SetOwn(__func__, geom, &Surface::softCfm, cfm); }
float odeGeomContactGetSoftCFM(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::softCfm); }
void odeGeomContactSetMotion1(OdeHandle geom, float speed) { SetOwn(__func__, geom, &Surface::motion1, speed); }
float odeGeomContactGetMotion1(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::motion1); }
void odeGeomContactSetMotion2(OdeHandle geom, float speed) { SetOwn(__func__, geom, &Surface::motion2, speed); }
float odeGeomContactGetMotion2(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::motion2); }
void odeGeomContactSetSlip1(OdeHandle geom, float slip) { SetOwn(__func__, geom, &Surface::slip1, slip); }
float odeGeomContactGetSlip1(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::slip1); }
void odeGeomContactSetSlip2(OdeHandle geom, float slip) { SetOwn(__func__, geom, &Surface::slip2, slip); }
float odeGeomContactGetSlip2(OdeHandle geom) { return GetOwn(__func__, geom, &Surface::slip2); }
void odeGeomContactSetDefaults(OdeHandle geom) {
    // Dropping the own surface sends this geom's reads back to the global settings, which it then
    // follows as they change; its next own setter makes a fresh copy.
    Guarded(__func__, [&] { RecordOf(GeomOf(geom)).ownSurface.reset(); });
}

}  // namespace exported
