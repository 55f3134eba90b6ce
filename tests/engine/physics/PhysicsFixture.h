#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "support/engine/TestEngine.h"

namespace engine {

// An engine, and short ways to stand things in it.
struct PhysicsFixture : test::TestEngine {
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, Transform* parent = nullptr) {
        SceneObject& object = *SceneObject::Create(name, parent);
        object.transform().setLocalPosition(position);
        return *object.AddComponent<BoxCollider>([&](BoxCollider& box) { box.setSize(size); });
    }

    BoxCollider& Trigger(const std::string& name, Vec3 position, Vec3 size, Transform* parent = nullptr) {
        BoxCollider& box = Box(name, position, size, parent);
        box.setTrigger(true);
        return box;
    }

    // Its top is at height 0.
    BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

    Rigidbody& Brick(Vec3 position, Vec3 size = {1, 0.5f, 0.5f}) {
        return *Box("Brick", position, size).object().AddComponent<Rigidbody>();
    }

    // A driven body that stands on its origin. Its one collider, "Hull", is its child.
    Rigidbody& Player(Vec3 position, const std::string& hull = R"("BoxCollider": {})") {
        SceneObject& player = Spawn(R"({"name": "Player", "Rigidbody": {"_freezeRotation": true},
            "children": [{"name": "Hull", "position": [0, 0.5, 0], )" +
                                    hull + "}]}");
        player.transform().setPosition(position);
        return *player.GetComponent<Rigidbody>();
    }

    // Writes the level part of the velocity before every step.
    void Drive(Rigidbody& body, Vec3 velocity, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            body.setVelocity({velocity.x, body.velocity().y, velocity.z});
            Step();
        }
    }

    // From now on `heard` gets "+Other" for each trigger enter of the object, and "-Other" for each exit.
    void Listen(const SceneObject& object) {
        Contacts::TriggerEnter(object).Subscribe([this](Collider* other) { heard.push_back("+" + other->name()); });
        Contacts::TriggerExit(object).Subscribe([this](Collider* other) { heard.push_back("-" + other->name()); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace engine
