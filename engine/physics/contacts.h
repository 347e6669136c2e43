// The contact collector: every contact point of an enabled material pair, newest first, until reset.
#pragma once

#include <cstdint>
#include <deque>

namespace newton {
class Body;
class Material;
struct Contact;
}  // namespace newton

namespace physics {

struct Body;

// Its address is the contact handle the host reads.
struct ContactRecord {
    float x, y, z;
    float nx, ny, nz;
    const Body* body0;
    const Body* body1;
    // How fast the bodies approached each other along the normal.
    float speed;
};

class CollisionCollector {
public:
    // Newton's three contact callbacks of an enabled pair; the pair's user data is the collector.
    static int Begin(newton::Material& material, newton::Body& first, newton::Body& second);
    static int Process(newton::Material& material, const newton::Contact& contact);
    static void End(newton::Material& material);

    int Count() const { return static_cast<int>(records_.size()); }
    // Position 1 is the newest record, Count() the oldest; any other position gives null.
    ContactRecord* Get(int position);
    // Frees every record: handles read before are invalid afterwards.
    void Reset() { records_.clear(); }

private:
    // Oldest first; a deque keeps every record where it is while others are added.
    std::deque<ContactRecord> records_;
    Body* first_ = nullptr;
    Body* second_ = nullptr;
};

}  // namespace physics
