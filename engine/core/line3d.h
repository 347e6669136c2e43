// A set of 3D line segments drawn in plain white without lighting, built once from collected points.
#pragma once

#include <OgreQuaternion.h>
#include <OgreSimpleRenderable.h>
#include <OgreVector.h>

#include <vector>

namespace core {

// Points pair up into segments: 0-1, 2-3, and so on; an odd last point has no partner. The lines
// are fixed by the first BuildLines; points appended later are never shown, so changing the lines
// means making a new object. The object's world place comes only from the node it is attached to.
class Line3D : public Ogre::SimpleRenderable {
public:
    Line3D();
    ~Line3D() override;
    Line3D(const Line3D&) = delete;
    Line3D& operator=(const Line3D&) = delete;

    void appendPoint(const Ogre::Vector3& point);

    // Builds the vertex buffer and the bounding box from the points, the first time it is called
    // with at least one point; later calls do nothing.
    void buildLines();

    Ogre::Quaternion getWorldOrientation() const { return Ogre::Quaternion::IDENTITY; }
    Ogre::Vector3 getWorldPosition() const { return Ogre::Vector3::ZERO; }

    // Squared distance from the camera's world position to the centre of the bounding box.
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    // The longer of the bounding box's corner vectors.
    Ogre::Real getBoundingRadius() const override;

private:
    std::vector<Ogre::Vector3> points_;
    bool drawn_ = false;
};

}  // namespace core
