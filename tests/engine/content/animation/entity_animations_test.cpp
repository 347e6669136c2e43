// Entity animation states: found by name, switched on, looped or held, moved on by steps.
#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

// Builds a vertex buffer of 12-byte vertices (three floats each), holding xyz.size() / 3 vertices:
// nine floats give three. The final true asks Ogre for a shadow copy in system memory, so the
// write-only buffer's data stays readable.
Ogre::HardwareVertexBufferSharedPtr Positions(const std::vector<float>& xyz) {
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        12, xyz.size() / 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    buffer->writeData(0, buffer->getSizeInBytes(), xyz.data());
    return buffer;
}

// A triangle whose mesh carries a 2-second morph animation "Grow" that doubles it.
void MakeGrowingTriangle(const std::string& name) {
    // The large triangle is the small one with the x of its second corner and the y of its third
    // corner doubled from 1 to 2.
    const std::vector<float> small = {0, 0, 0, 1, 0, 0, 0, 1, 0}, large = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, "General");
    mesh->sharedVertexData = new Ogre::VertexData();
    mesh->sharedVertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    mesh->sharedVertexData->vertexBufferBinding->setBinding(0, Positions(small));
    mesh->sharedVertexData->vertexCount = 3;
    Ogre::SubMesh* submesh = mesh->createSubMesh();
    submesh->useSharedVertices = true;
    const Ogre::uint16 indices[] = {0, 1, 2};
    submesh->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    submesh->indexData->indexBuffer->writeData(0, sizeof indices, indices);
    submesh->indexData->indexCount = 3;
    submesh->setMaterialName("Quillon/Red");

    // The animation is 2 seconds long. Track handle 0 is the mesh's shared vertex data. Its
    // keyframes at 0 and 2 hold the small and large positions.
    Ogre::VertexAnimationTrack* track = mesh->createAnimation("Grow", 2)->createVertexTrack(0, Ogre::VAT_MORPH);
    track->createVertexMorphKeyFrame(0)->setVertexBuffer(Positions(small));
    track->createVertexMorphKeyFrame(2)->setVertexBuffer(Positions(large));
    // Bounds are set by hand for the manual mesh. They cover the grown triangle (0 to 2 in x and
    // y), so it fits at every time position.
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, -1, 2, 2, 1));
    mesh->load();
}

// SetUp starts the engine with a camera, builds the growing mesh and creates the entity "Grower"
// from it, failing at once if any handle is 0.
class EntityAnimations : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_NE(StartWithCamera(), 0u);
        MakeGrowingTriangle("growing.mesh");
        entity_ = CreateEntity("Grower", "growing.mesh");
        ASSERT_NE(entity_, 0u);
    }

    EngineHandle entity_ = 0;
};

TEST_F(EntityAnimations, StepsMoveTheTimeOnAndTheEndWrapsOnlyWhileLooping) {
    EngineHandle handle = GetAnimationState(entity_, "Grow");
    ASSERT_NE(handle, 0u);
    // The Ogre state is read directly so that each engine call can be checked against the value it
    // should set.
    Ogre::AnimationState& state = *testing_support::EntityNamed("Grower").getAnimationState("Grow");
    EXPECT_EQ(state.getAnimationName(), "Grow");

    AnimationEnable(handle, 1);
    EXPECT_TRUE(state.getEnabled());
    AnimationLoop(handle, 0);
    EXPECT_FALSE(state.getLoop());
    // AnimationTime adds to the time position. Two 0.5 steps give 1.0. The step of 5 would reach
    // 6, but without looping the position stops at the 2-second end.
    AnimationTime(handle, 0.5f);
    AnimationTime(handle, 0.5f);
    EXPECT_FLOAT_EQ(state.getTimePosition(), 1.0f);
    AnimationTime(handle, 5);
    EXPECT_FLOAT_EQ(state.getTimePosition(), 2.0f);

    // Any non-zero value, here 7, turns looping on. From 2.0, a 0.5 step then wraps round to 0.5.
    AnimationLoop(handle, 7);
    EXPECT_TRUE(state.getLoop());
    AnimationTime(handle, 0.5f);
    EXPECT_FLOAT_EQ(state.getTimePosition(), 0.5f);
    AnimationEnable(handle, 0);
    EXPECT_FALSE(state.getEnabled());
    // Asking again for the same animation gives back the same handle. A frame still renders with
    // the state switched off.
    EXPECT_EQ(GetAnimationState(entity_, "Grow"), handle);
    EXPECT_EQ(Render3D(), 1);
}

// A name the mesh has no animation for gives handle 0 and a log line naming both the entity and
// the animation.
TEST_F(EntityAnimations, AnAnimationTheMeshDoesNotHaveGivesNoState) {
    EXPECT_EQ(GetAnimationState(entity_, "Dance"), 0u);
    EXPECT_NE(folder_.Read("Ogre.log").find("entity 'Grower' has no animation 'Dance'"), std::string::npos);
}

}  // namespace
