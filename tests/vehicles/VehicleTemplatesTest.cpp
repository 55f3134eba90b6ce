/*
 * Holds the shipped vehicles and rungs to the rules the game counts on: seats, size, poses and
 * moving parts. The loaded templates are copied before anyone is seated or anything moves.
 * Characters are put straight into the seats, and the tests then measure the skin of the people,
 * the turn of the parts or the path of a bone.
 */
#include <algorithm>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigRenderer.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/characters/Character.h"
#include "gameplay/ladder/VehicleMode.h"
#include "gameplay/vehicles/AirVehicles.h"
#include "gameplay/vehicles/ArmedVehicles.h"
#include "gameplay/vehicles/Showroom.h"
#include "gameplay/vehicles/VehicleDummySpot.h"
#include "support/engine/TestEngine.h"

namespace rollcall {
namespace {

using engine::Vec3;

class VehicleTemplates : public testing::Test {
protected:
    // The game member is built before this body runs, though it is declared last. The types have
    // to be known before the first template is loaded.
    VehicleTemplates() { RegisterGameTypes(engine::Service<engine::TypeRegistry>()); }

    static std::vector<VehicleDummy*> All() { return engine::Content::LoadFolder<VehicleDummy>("Vehicles"); }

    // Spawns a character under the spot, gives him the pose that the spot names and only then
    // activates the spot. The capture is marked as completed by hand, since nobody runs up to the
    // vehicle here.
    Character& Seat(VehicleDummySpot& spot) {
        const auto& object = game.Spawn(R"({"template": "@Characters/Stickman", "SphereCollider": {"_isTrigger": true},
            "Character": {"_sensor": ".", "_body": "."}})",
                                        &spot.transform());
        Character& character = *object.GetComponent<Character>();
        character.SetTrigger(spot.animationTrigger());
        character.captureCompleted = true;
        spot.Activate(&character);
        return character;
    }

    // A live copy with characters in its first seats.
    VehicleDummy& Crewed(const VehicleDummy& original, int count) {
        // The count must not exceed the number of spots, as the index is not checked. A frame
        // passes before the copy is returned, so callers see it updated with its crew aboard.
        VehicleDummy& vehicle = *engine::Instantiate(original);
        for (int i = 0; i < count; ++i) Seat(*vehicle.spots()[i]);
        game.Step();
        return vehicle;
    }

    // The box around the people alone: only rigs are sculpted, not the vehicle's own meshes. With
    // nobody aboard there is no first vertex and at(0) throws.
    static engine::Bounds SkinOf(const VehicleDummy& vehicle) {
        engine::MeshData mesh;
        for (const auto* body : vehicle.GetComponentsInChildren<engine::RigRenderer>()) body->Sculpt(mesh, {}, 50);
        // Starts from the first vertex, since an empty default box would pull the origin into the
        // bounds.
        engine::Bounds bounds{mesh.vertices.at(0).position, {}};
        for (const engine::Vertex& vertex : mesh.vertices) bounds.Encapsulate(vertex.position);
        return bounds;
    }

    test::TestEngine game;
};

// Relies on the folder giving the rungs from the lowest up. If one rung seats 5, each vehicle of
// the next needs 6. The first has 0 below it, so one person is enough there, and only its vehicles
// must have start points.
TEST_F(VehicleTemplates, EachRungNeedsOneMoreThanTheRungBelowSeats) {
    std::set<std::string> ids;
    int seatsBelow = 0;
    for (const VehicleMode* rung : engine::Content::LoadFolder<VehicleMode>("Rungs")) {
        EXPECT_EQ(rung->main.price, 0);
        for (const auto& info : rung->infos()) {
            SCOPED_TRACE(info.dummy->id());
            ids.insert(info.dummy->id());
            EXPECT_EQ(info.dummy->required(), seatsBelow + 1);
            EXPECT_GT(info.dummy->seatCount(), info.dummy->required());
            EXPECT_EQ(info.dummy->addVelocity1(), rung->main.dummy->addVelocity1());
            EXPECT_EQ(info.dummy->controlAxis(), rung->main.dummy->controlAxis());
            EXPECT_TRUE(seatsBelow > 0 || !info.dummy->startPoints().empty());
        }
        // The main vehicle speaks for the rung here; the seats of its alternatives are not carried
        // on.
        seatsBelow = rung->main.dummy->seatCount();
    }
    EXPECT_EQ(ids.size(), 21u);
}

TEST_F(VehicleTemplates, EveryVehicleFitsTheTrackAndHasNothingSolid) {
    // Stops the test if the folder comes back short or empty, as the loop would then pass with
    // little or nothing checked.
    ASSERT_EQ(All().size(), 22u);
    for (const VehicleDummy* original : All()) {
        SCOPED_TRACE(original->id());
        const VehicleDummy& vehicle = *engine::Instantiate(*original);
        // Finds a spot that is in the tree but missing from the vehicle's own list.
        EXPECT_EQ(vehicle.GetComponentsInChildren<VehicleDummySpot>().size(), vehicle.spots().size());
        for (const auto* collider : vehicle.GetComponentsInChildren<engine::Collider>())
            EXPECT_TRUE(collider->isTrigger());

        // A seat that names no pose logs an error here.
        Showroom::FillSeats(vehicle, vehicle.seatCount());
        const engine::Bounds skin = SkinOf(vehicle);
        EXPECT_GT(skin.min().y, -0.06f);
        EXPECT_LT(skin.max().y, 3.2f);
        // A vehicle not exposed to gravity may be twice as wide as the others, 5.4 against 2.7.
        EXPECT_LT(skin.size().x, vehicle.exposedToGravity() ? 2.7f : 5.4f);
        EXPECT_LT(skin.size().z, 5.5f);
    }
}

// What a step of steering turns below the vehicle, nothing else moving meanwhile: wheels turn about their own X axes,
// propellers about their own up axes.
struct Turned {
    int wheels = 0;
    int propellers = 0;
    // Also counts a seat that turns about its up axis, or a part without a seat that turns about
    // X.
    int otherwise = 0;
};

// Notes each part's rotation, steers, and compares. No frame runs in between, so animation cannot
// add turns of its own. The vehicle itself is not among the parts, so its own lean is left out.
Turned TurnedBySteering(VehicleDummy& vehicle) {
    std::vector<engine::Transform*> parts;
    const std::function<void(engine::Transform&)> gather = [&](engine::Transform& part) {
        for (engine::Transform* child : part.children()) {
            parts.push_back(child);
            gather(*child);
        }
    };
    gather(vehicle.transform());
    std::vector<engine::Quat> before(parts.size());
    std::ranges::transform(parts, before.begin(), &engine::Transform::localRotation);

    if (auto* driven = dynamic_cast<ISlideX*>(&vehicle)) driven->SlideX(0.1f, 0);
    if (auto* flown = dynamic_cast<ISlideY*>(&vehicle)) flown->SlideY(0.1f, 0);
    Turned turned;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The turn as seen in the part's own frame, so a wheel mounted at an angle still shows its
        // own X axis.
        const engine::Quat turn = glm::inverse(before[i]) * parts[i]->localRotation();
        // A part that barely turned has no meaningful axis, so it is passed over before the axis
        // is taken.
        if (glm::angle(turn) < 0.01f) continue;
        // The sign only tells which way it turned, and either way will do.
        const Vec3 axis = glm::abs(glm::axis(turn));
        // Wheels are people in seats, while propellers are parts that carry no seat themselves.
        // The axis alone would not tell a wrongly built one.
        const bool seated = parts[i]->GetComponent<VehicleDummySpot>() != nullptr;
        if (seated && axis.x > 0.999f) {
            ++turned.wheels;
        } else if (!seated && axis.y > 0.999f) {
            ++turned.propellers;
        } else {
            ++turned.otherwise;
        }
    }
    return turned;
}

TEST_F(VehicleTemplates, WheelsAndPropellersTurnAndGunsAreLoadedWithTheFewestAboard) {
    std::vector<std::string> turnNothing;
    for (const VehicleDummy* original : All()) {
        SCOPED_TRACE(original->id());
        // Crewed with just the required number, the least the vehicle runs on: a wheel or gun that
        // depended on a later seat would fail here.
        VehicleDummy& vehicle = Crewed(*original, original->required());
        if (const auto* launcher = dynamic_cast<MissileLauncherDummy*>(&vehicle)) {
            EXPECT_TRUE(launcher->CanShoot());
        }
        const Turned turned = TurnedBySteering(vehicle);
        EXPECT_EQ(turned.otherwise, 0);
        if (dynamic_cast<IAirVehicle*>(&vehicle)) {
            EXPECT_GT(turned.propellers, 0);
        } else {
            EXPECT_EQ(turned.propellers, 0);
        }
        if (turned.wheels + turned.propellers == 0) turnNothing.push_back(vehicle.id());
    }
    // One floats on jets, the other crawls on its tracks, as the test below shows.
    EXPECT_THAT(turnNothing, testing::ElementsAre("Hoverboard", "Tank"));
}

// The start screen shows a vehicle of the first rung with nobody aboard, the player beside it. Some part of its own
// must stand where the first aboard will curl up, or the player sees next to nothing.
TEST_F(VehicleTemplates, AnEmptyFirstRungVehicleShowsWhereItsFirstAboardWillBe) {
    for (const auto& info : engine::Content::LoadFolder<VehicleMode>("Rungs").front()->infos()) {
        SCOPED_TRACE(info.dummy->id());
        const VehicleDummy& empty = *engine::Instantiate(*info.dummy);
        // Taken from a second copy with one person aboard, so the empty one stays empty while its
        // parts are compared with the place.
        const Vec3 first = SkinOf(Crewed(*info.dummy, 1)).center;
        const auto drawn = empty.GetComponentsInChildren<engine::MeshRenderer>();
        EXPECT_TRUE(std::ranges::any_of(drawn, [&](const engine::MeshRenderer* part) {
            const engine::Bounds bounds = part->bounds();
            // The point is inside the box when it is no further from the centre than the extents
            // on all three axes.
            return glm::all(glm::lessThanEqual(glm::abs(first - bounds.center), bounds.extents));
        }));
    }
}

TEST_F(VehicleTemplates, TankTracksCrawlRoundTheirPathOnceASecond) {
    const auto& original = engine::Content::Load<VehicleDummy>("Vehicles/Tank");
    const VehicleDummy& tank = Crewed(original, original.required());
    // The people in the tank's seats are its treads; the first one's hips stand for the whole
    // crawl.
    const engine::Rig& tread = *tank.spots().front()->character()->rig();
    const auto hips = [&] { return tread.BonePosition(engine::HumanBone::Hips); };
    const Vec3 start = hips();

    game.RunFor(0.1f);
    EXPECT_GT(hips().z, start.z + 0.5f);
    // Half a lap, 0.5 s in: he is now on the underside, each bone more than half a unit below
    // where his hips began. Another 0.5 s completes the lap and brings him back.
    game.RunFor(0.4f);
    for (engine::HumanBone bone : engine::AllHumanBones) EXPECT_LT(tread.BonePosition(bone).y, start.y - 0.5f);
    game.RunFor(0.5f);
    EXPECT_LT(glm::distance(hips(), start), 0.02f);
}

TEST_F(VehicleTemplates, ACharacterFallsOutOfAStretchedSeatAtHisOwnSize) {
    const VehicleDummy& bus = *engine::Instantiate(engine::Content::Load<VehicleDummy>("Vehicles/Bus"));
    Character& body = Seat(*bus.spots()[4]);
    // Makes sure that this seat does stretch whoever sits in it; otherwise the scale of 1 below
    // would prove nothing.
    ASSERT_GT(body.transform().worldScale().z, 2);
    body.Kill(false, 0.1f);
    EXPECT_EQ(body.transform().worldScale(), Vec3(1));
}

}  // namespace
}  // namespace rollcall
