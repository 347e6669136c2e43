// The object layer's plain values: vectors with a cached length, and quaternions.
#pragma once

namespace host {

struct OdeVector {
    float x = 0, y = 0, z = 0;
    // Set by Create and Normalize only; other changes to x, y, z leave it as it was.
    float length = 0;

    static OdeVector Create(float x, float y, float z);
    static OdeVector Up();
    // Recomputes the length, then divides x, y and z by it; a zero vector stays zero.
    void Normalize();
};

struct OdeQuaternion {
    float w = 0, x = 0, y = 0, z = 0;

    static OdeQuaternion Create(float w, float x, float y, float z);
};

}  // namespace host
