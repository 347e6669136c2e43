// The vector result and its four readers.
#include "odewrap/vector_result.h"

#include "odewrap/handles.h"

namespace odewrap {

namespace {

struct VectorResult {
    float w = 0, x = 0, y = 0, z = 0;
};

VectorResult result;

}  // namespace

void SetVectorResult(dReal x, dReal y, dReal z, dReal w) { result = {Real(w), Real(x), Real(y), Real(z)}; }

void SetVectorResult(const dReal* xyz) { SetVectorResult(xyz[0], xyz[1], xyz[2]); }

void SetQuaternionResult(const dReal* wxyz) { SetVectorResult(wxyz[1], wxyz[2], wxyz[3], wxyz[0]); }

}  // namespace odewrap

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

float odeVectorW() { return odewrap::result.w; }
float odeVectorX() { return odewrap::result.x; }
float odeVectorY() { return odewrap::result.y; }
float odeVectorZ() { return odewrap::result.z; }

}  // namespace exported
