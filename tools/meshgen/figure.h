// A jointed figure: a skeleton with a looping walk, and a body of boxes, cylinders and spheres that
// each follow one bone of it.
#pragma once

#include <OgreMesh.h>
#include <OgreSkeleton.h>

namespace meshgen {

struct Figure {
    Ogre::SkeletonPtr skeleton;
    Ogre::MeshPtr mesh;  // bound to `skeleton` by name
};

// "figure.skeleton" and "figure.mesh" in the default resource group.
Figure WalkingFigure();

}  // namespace meshgen
