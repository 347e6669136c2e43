// An engine started through the exports, with the last error and standard error at hand: what a host
// that hands the library bad handles and numbers sees.
#pragma once

#include <string>

#include "tests/engine/engine_fixture.h"

class DoorTest : public EngineTest {
protected:
    void SetUp() override {
        camera_ = StartWithCamera();
        ASSERT_NE(camera_, 0u);
        ClearError();
    }

    // The last error after `call`, which must leave one; the error is cleared again for the next call.
    template <class Call>
    std::string ErrorOf(Call&& call) {
        ClearError();
        call();
        std::string error = LastError();
        ClearError();
        return error;
    }

    static std::string Hex(EngineHandle handle) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(handle));
        return text;
    }

    // A falling box just above a floor, their materials reporting contacts; the box's body. Needs
    // InitPhysics.
    static EngineHandle BoxAboveAFloor() {
        const EngineHandle floorMaterial = CreateMaterial(), boxMaterial = CreateMaterial();
        const EngineHandle floor = CreateBody(CollisionCube(20, 1, 20));
        const EngineHandle box = CreateBody(CollisionCube(1, 1, 1));
        BodyMaterial(floor, floorMaterial);
        BodyMaterial(box, boxMaterial);
        EnableMaterialPairFeedback(CreateMaterialPair(boxMaterial, floorMaterial));
        const QuaternionRecord unturned{1, 0, 0, 0};
        PositionRotateBody(box, &unturned, 0, 0.9f, 0);
        BodyMass(box, 1, InertiaCube(1, 1, 1, 1));
        BodyGravity(box);
        return box;
    }

    // Steps the physics until a contact is collected, ten steps at the most.
    static void StepUntilTheyTouch() {
        for (int step = 0; step < 10 && CollisionsCount() == 0; ++step) UpdatePhysics(0.02f);
    }

    EngineHandle camera_ = 0;
};
