// The contacts that the engine collected, as host records naming host bodies.
#pragma once

#include <optional>
#include <vector>

namespace host {

class Body;

class Contact {
public:
    float X() const { return x; }
    float Y() const { return y; }
    float Z() const { return z; }
    float Nx() const { return nx; }
    float Ny() const { return ny; }
    float Nz() const { return nz; }
    float Speed() const { return speed; }
    // The two bodies in contact; nullptr for a body the host did not make with Body::Create.
    Body* BodyA() const { return bodyA; }
    Body* BodyB() const { return bodyB; }

    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float speed = 0;
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
};

class Contacts {
public:
    // Every collected contact, newest first; none (not an empty list) when there is no contact.
    static std::optional<std::vector<Contact>> Collect();
    // Discards the collected contacts.
    static void Reset();
};

}  // namespace host
