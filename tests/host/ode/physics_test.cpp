// The object layer over the real wrapper library: a box settles on a plane, a B3D floor stops a ball.
#include <gtest/gtest.h>

#include "b3d/b3d_file_builder.h"
#include "host/b3d/b3d_reader.h"
#include "host/ode/ode_binding.h"
#include "host/ode/ode_geom.h"
#include "host/ode/ode_mass.h"
#include "host/ode/trimesh_from_b3d.h"

namespace {

using namespace host;

class OdePhysics : public ::testing::Test {
protected:
    // Bound here rather than by the once-only start-up, since fakes may have replaced the slots.
    void SetUp() override {
        binding::BindOdeFrom(LoadLibraryA("OdeWrap"));
        world = OdeWorld::Create();
        world.SetGravity(OdeVector::Create(0, -9.81f, 0));
        space = OdeSpace::Create();
        contacts = OdeJointGroup::Create(0);
    }

    // The scene bridge's sequence for one physical object.
    OdeBody Drop(const OdeGeom& geom, const OdeVector& position) {
        OdeBody body = OdeBody::Create("");
        body.SetAxisAngle(0, 0, 0, 0);
        body.SetPosition(position);
        body.SetAutoDisable(1);
        geom.SetBody(body);
        OdeMass mass = OdeMass::Create();
        mass.SetSphereTotal(1, 0.5f);
        body.SetMass(mass);
        mass.Destroy();
        return body;
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) {
            space.Collide(world, contacts);
            world.QuickStep(0.01f);
            contacts.Empty();
        }
    }

    OdeWorld world;
    OdeSpace space;
    OdeJointGroup contacts;
};

TEST_F(OdePhysics, ABoxDroppedOntoAPlaneComesToRestOnIt) {
    OdeGeom::CreatePlane(space, 0, 1, 0, 0);
    const OdeBody box = Drop(OdeGeom::CreateBox(space, OdeVector::Create(1, 1, 1)), OdeVector::Create(0, 4, 0));

    Run(300);

    const OdeVector position = box.GetPosition();
    EXPECT_NEAR(position.y, 0.5f, 0.02f);
    EXPECT_NEAR(position.x, 0, 1e-3f);
    EXPECT_NEAR(box.LinearVelocityY(), 0, 0.02f);
    EXPECT_NEAR(box.GetQuaternion().w, 1, 1e-3f);
}

TEST_F(OdePhysics, ATriangleMeshFromAB3DFileStopsAFallingSphere) {
    using namespace b3d::testing;
    // A unit square facing up, scaled to 20 x 20 by the builder.
    const std::string floor =
        Chunk("MESH", Int(-1) + Chunk("VRTS", Ints({0, 0, 0}) + Reals({-0.5f, 0, -0.5f, 0.5f, 0, -0.5f, 0.5f, 0, 0.5f,
                                                                        -0.5f, 0, 0.5f})) +
                          Chunk("TRIS", Int(0) + Ints({0, 3, 2, 0, 2, 1})));
    TempFile file("floor.b3d", B3DFile(1, floor));
    b3d::ReadB3DFile(file.Path(), false);
    ASSERT_NE(CreateTriMeshFromB3D(space.handle, 20, 1, 20), 0u);

    const OdeBody ball = Drop(OdeGeom::CreateSphere(space, 0.5f), OdeVector::Create(3, 3, -2));
    Run(300);

    EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball.LinearVelocityY(), 0, 0.05f);
}

}  // namespace
