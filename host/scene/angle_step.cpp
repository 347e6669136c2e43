// AngleStep: the short way round a 360-degree circle.
#include "host/scene/angle_step.h"

namespace host {

float AngleStep(float from, float to, float divisor) {
    if (from < to) {
        float d = to - from;
        return d <= 360 - d ? d / divisor : -(360 - d) / divisor;
    }
    float e = from - to;
    return e <= 360 - e ? -e / divisor : (360 - e) / divisor;
}

}  // namespace host
