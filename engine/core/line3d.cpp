// Line list geometry for the engine: one position-only vertex buffer, no indices.
#include "engine/core/line3d.h"

#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>

#include <algorithm>
#include <cmath>

namespace core {

Line3D::Line3D() {
    // Owned by this object and deleted in the destructor; the render operation only points at it.
    mRenderOp.vertexData = new Ogre::VertexData();
    // Ogre's built-in unlit white material, so the lines show even when the scene has no lights.
    setMaterial(Ogre::MaterialManager::getSingleton().getByName("BaseWhiteNoLighting"));
}

Line3D::~Line3D() {
    delete mRenderOp.vertexData;
}

void Line3D::appendPoint(const Ogre::Vector3& point) {
    points_.push_back(point);
}

void Line3D::buildLines() {
    // Nothing to draw and no first point to start the bounds from: stay open for points.
    if (drawn_ || points_.empty()) return;
    // Set before building so later calls return early; a second build would add a second position
    // element to the same declaration.
    drawn_ = true;

    mRenderOp.indexData = nullptr;
    mRenderOp.vertexData->vertexCount = points_.size();
    mRenderOp.vertexData->vertexStart = 0;
    // A line list takes vertices two at a time, so 5 points draw segments 0-1 and 2-3 and the
    // fifth point draws nothing.
    mRenderOp.operationType = Ogre::RenderOperation::OT_LINE_LIST;
    mRenderOp.useIndexes = false;

    Ogre::VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // The vertex size is 12 bytes (three floats) and there is one vertex per point; the buffer is
    // filled once and never read back.
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), points_.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    mRenderOp.vertexData->vertexBufferBinding->setBinding(0, buffer);

    // The bounds start at the first point rather than at zero, so lines far from the origin get a
    // tight box; this is why an empty list is refused.
    Ogre::Vector3 minimum = points_.front();
    Ogre::Vector3 maximum = points_.front();
    // A discard lock keeps no old contents; each point writes x, y, z in the order the declaration
    // gives.
    auto* out = static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (const Ogre::Vector3& point : points_) {
        *out++ = point.x;
        *out++ = point.y;
        *out++ = point.z;
        minimum.makeFloor(point);
        maximum.makeCeil(point);
    }
    buffer->unlock();
    mBox.setExtents(minimum, maximum);
}

Ogre::Real Line3D::getSquaredViewDepth(const Ogre::Camera* camera) const {
    // Before the lines exist, the object is treated as lying at the origin.
    if (!drawn_) return camera->getDerivedPosition().squaredLength();
    Ogre::Vector3 centre = (mBox.getMaximum() - mBox.getMinimum()) * 0.5f + mBox.getMinimum();
    return (camera->getDerivedPosition() - centre).squaredLength();
}

Ogre::Real Line3D::getBoundingRadius() const {
    if (!drawn_) return 0.0f;
    // The radius is measured from the local origin, not from the box centre: a box from (1,0,0) to
    // (3,0,0) gives 3.
    return std::sqrt(std::max(mBox.getMinimum().squaredLength(), mBox.getMaximum().squaredLength()));
}

}  // namespace core
