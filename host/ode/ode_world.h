// The object layer's world, collision space, joint group and global contact settings.
#pragma once

#include <cstdint>

#include "host/ode/ode_vectors.h"
#include "odewrap/odewrap.h"

namespace host {

// The wrapper's global contact surface settings.
struct OdeContact {
    static void SetMode(std::int32_t mode);
    static void SetMu(float friction);
    static void SetBounce(float bounce);
};

struct OdeWorld {
    OdeHandle handle = 0;

    // A new wrapper world, which becomes the current world.
    static OdeWorld Create();
    // The world made by the last Create; handle 0 before any.
    static const OdeWorld& Current();

    void SetAutoDisable(std::int32_t flag) const;
    void SetGravity(const OdeVector& gravity) const;
    void SetERP(float errorReduction) const;
    void QuickStep(float stepSize) const;
};

struct OdeJointGroup {
    OdeHandle handle = 0;

    static OdeJointGroup Create(std::int32_t maximumSize);
    void Empty() const;
};

struct OdeSpace {
    OdeHandle handle = 0;

    // A hashed space with no parent.
    static OdeSpace Create();
    // A collision pass over the space; contact joints go into the world and the group.
    void Collide(const OdeWorld& world, const OdeJointGroup& contactGroup) const;
};

}  // namespace host
