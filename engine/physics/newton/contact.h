// What Newton's contact callbacks of a material pair see: the pair's user data and the contact point.
#pragma once

#include <OgreVector.h>

namespace newton {

class Body;

// One contact point between two bodies.
struct Contact {
    Ogre::Vector3 position;
    // Points from the second body of the pair towards the first.
    Ogre::Vector3 normal;
    // How fast the two bodies approach each other along the normal (negative when parting).
    float normalSpeed = 0.0f;
};

// The material pair during its contact callbacks.
class Material {
public:
    explicit Material(void* pairUserData) : userData_(pairUserData) {}

    void* GetMaterialPairUserData() const { return userData_; }
    void SetContact(const Contact* contact) { contact_ = contact; }
    void GetContactPositionAndNormal(Ogre::Vector3& position, Ogre::Vector3& normal) const {
        position = contact_->position;
        normal = contact_->normal;
    }
    float GetContactNormalSpeed(const Contact& contact) const { return contact.normalSpeed; }

private:
    void* userData_;
    const Contact* contact_ = nullptr;
};

// Begin: 0 ignores the two bodies' contacts in this step. Process: once per contact point, 0
// ignores that point. End: after the last point.
using ContactBegin = int (*)(Material& material, Body& first, Body& second);
using ContactProcess = int (*)(Material& material, const Contact& contact);
using ContactEnd = void (*)(Material& material);

}  // namespace newton
