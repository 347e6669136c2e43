// The contact surface that collision passes give their contacts, globally and per geom.
#pragma once

#include <ode/ode.h>

#include <cstdint>
#include <limits>

namespace odewrap {

struct Surface {
    std::int32_t mode = 0;
    float mu = std::numeric_limits<float>::infinity();
    float mu2 = 0;
    float fdir1[3] = {0, 0, 0};
    float bounce = 0, bounceVel = 0;
    float softErp = 0, softCfm = 0;
    float motion1 = 0, motion2 = 0;
    float slip1 = 0, slip2 = 0;

    // Fills a contact's surface and friction direction.
    void ApplyTo(dContact& contact) const;
};

inline constexpr std::int32_t kMostContactsPerPair = 64;

// Flags of the near callback's work.
inline constexpr std::int32_t kMakeContactJoints = 1;
inline constexpr std::int32_t kRecordCollisions = 2;

enum class SurfaceSource : std::int32_t { kGlobalOnly = 0, kGeomFirst = 1 };

struct ContactSettings {
    std::int32_t maxContacts = 8;
    Surface surface;
    std::int32_t spaceCollideMode = kMakeContactJoints | kRecordCollisions;
    SurfaceSource surfaceSource = SurfaceSource::kGeomFirst;
};

ContactSettings& Contacts();

}  // namespace odewrap
