// Physics boxes before any space is chosen: an error that names the fix, and nothing made.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/ode_bridge/physics_box.h"
#include "host/ode_bridge/sync.h"
#include "platform/runtime_error.h"
#include "tests/host/fake_engine/fake_engine_test.h"

namespace {

using namespace host;

// A process of its own, since the chosen space lasts for the life of the process. The ODE slots
// stay unbound: any wrapper call would raise the uninitialized-function error instead.
class OdeBridgeWithoutSpace : public testing_support::FakeEngineTest {
protected:
    std::string ErrorOf(const std::function<void()>& create) {
        try {
            create();
        } catch (const platform::RuntimeError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(OdeBridgeWithoutSpace, CreateBoxAndCreateSphereAskForSetSpaceAndMakeNothing) {
    const OdeVector at = OdeVector::Create(0, 1, 0);
    const std::string box = ErrorOf([&] { PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), at, 1); });
    const std::string sphere = ErrorOf([&] { PhysicsBox::CreateSphere(1, at, 1); });

    EXPECT_EQ(box, "PhysicsBox.CreateBox: no physics space to put the geom into; call PhysicsBox.SetSpace first");
    EXPECT_EQ(sphere, "PhysicsBox.CreateSphere: no physics space to put the geom into; call PhysicsBox.SetSpace first");
    EXPECT_TRUE(engine_.Calls().empty());
    EXPECT_TRUE(Sync::Links().empty());
}

}  // namespace
