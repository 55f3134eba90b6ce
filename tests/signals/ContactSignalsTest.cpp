/*
 * Drops a box through a trigger onto the ground in a simulated world and checks which contacts
 * reach the handlers subscribed on the box.
 */
#include <gtest/gtest.h>

#include "signals/ContactSignals.h"
#include "support/engine/TestEngine.h"

namespace rollcall::ContactSignals {

TEST(ContactSignals, AFallingBoxReportsTheTriggerThenTheGround) {
    test::TestEngine world;
    world.Spawn(R"({"name": "Ground", "BoxCollider": {}})");
    world.Spawn(R"({"name": "Hoop", "position": [0, 3, 0], "BoxCollider": {"_isTrigger": true}})");
    auto& box = world.Spawn(R"({"name": "Box", "position": [0, 5, 0], "BoxCollider": {}, "Rigidbody": {}})");

    std::string trace;
    const auto note = [&](const Contact& contact) {
        trace += contact.self->name() + (contact.collision ? " hits " : " passes ") + contact.other->name() + ". ";
    };
    AddTriggerEnterSignal(box).On(note);
    // Once limits the trace to the first landing, should the box touch the ground again within the
    // two seconds.
    AddCollisionEnterSignal(box).Once(note);
    ContactSignal& silenced = AddTriggerExitSignal(box);
    silenced.On(note);
    // Destroying the component drops its handlers at once, before a frame has run.
    box.GetComponent<TriggerExit>()->Destroy();
    EXPECT_EQ(silenced.count(), 0);

    world.RunFor(2);
    EXPECT_EQ(trace, "Box passes Hoop. Box hits Ground. ");
}

}  // namespace rollcall::ContactSignals
