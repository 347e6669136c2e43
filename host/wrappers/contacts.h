// The contacts that the engine collected, as host records naming host bodies.
#pragma once

#include <optional>
#include <vector>

namespace host {

class Body;

class Contact {
public:
    float X() const { return x_; }
    float Y() const { return y_; }
    float Z() const { return z_; }
    float Nx() const { return nx_; }
    float Ny() const { return ny_; }
    float Nz() const { return nz_; }
    float Speed() const { return speed_; }
    // The two bodies in contact; nullptr for a body the host did not make with Body::Create.
    Body* BodyA() const { return bodyA_; }
    Body* BodyB() const { return bodyB_; }

private:
    friend class Contacts;

    float x_ = 0, y_ = 0, z_ = 0;
    float nx_ = 0, ny_ = 0, nz_ = 0;
    float speed_ = 0;
    Body* bodyA_ = nullptr;
    Body* bodyB_ = nullptr;
};

class Contacts {
public:
    // Every collected contact, newest first; none (not an empty list) when there is no contact.
    static std::optional<std::vector<Contact>> Collect();
    // Discards the collected contacts.
    static void Reset();
};

}  // namespace host
