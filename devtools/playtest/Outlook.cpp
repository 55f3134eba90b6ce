/*
 * Asks the physics for the colliders on the stretch ahead and sorts them into ground and things
 * worth seeking (above zero) or avoiding (below). Look rebuilds both lists on every call, so they
 * describe the moment of the last look. Only the sightings of moving boards are carried from one
 * look to the next, and DriftOf uses them to place a board where it will be when the vehicle gets
 * there.
 */
#include "playtest/Outlook.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "finale/EndGameMultiplier.h"
#include "framework/currency/SoftCurrency3D.h"
#include "gameplay/GCStr.h"
#include "gameplay/barriers/Hazards.h"
#include "gameplay/barriers/Wall.h"
#include "gameplay/characters/Character.h"
#include "gameplay/items/Button.h"
#include "gameplay/items/TrackItems.h"
#include "gameplay/missiles/MissileTarget.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/ArmedVehicles.h"

namespace playtest {
namespace {

using engine::Collider;

constexpr float Life = 10;
// A ramp, a button or a hole saves far more than it shows.
constexpr float WayThrough = 60;
constexpr float WipeOut = 300;
// A board is taken to swing between x -2.8 and 2.8.
constexpr float BoardReach = 2.8f;

float BarrierWorth(const rollcall::Barrier& barrier, const Collider& trigger, rollcall::PlayerView& player) {
    if (barrier.broken) return 0;
    if (!barrier.IsTouchedThrough(&trigger)) return WayThrough;
    const auto* armed = dynamic_cast<rollcall::MissileLauncherDummy*>(player.vehicleDummy());
    if (armed && barrier.GetComponent<rollcall::MissileTarget>()) return -Life;
    const float price = Life * static_cast<float>(barrier.sacrificeAmount());
    // The price has to leave somebody aboard. A barrier that takes 3 is worth -30 to a crew of 5,
    // but -330 to a crew of 3.
    return barrier.sacrificeAmount() < player.captureController->count() ? -price : -WipeOut - price;
}

// The first kind that matches decides, so the order counts. A multiplier's worth is added to that
// of a barrier, or stands alone if nothing else matches; the other kinds return their own worth
// without it.
float Worth(const Collider& trigger, rollcall::PlayerView& player) {
    float worth = 0;
    if (const auto* item = trigger.GetComponentInParent<rollcall::EndGameMultiplier>()) worth += item->x() * 2;
    if (const auto* barrier = trigger.GetComponentInParent<rollcall::Barrier>())
        return worth + BarrierWorth(*barrier, trigger, player);
    if (const auto* trap = trigger.GetComponentInParent<rollcall::Trap>()) return trap->used ? 0 : -1.5f * Life;
    if (const auto* character = trigger.GetComponentInParent<rollcall::Character>())
        return character->killed ? 0 : Life;
    if (const auto* button = trigger.GetComponentInParent<rollcall::Button>())
        return button->pressed() ? 0 : WayThrough;
    if (const auto* slope = trigger.GetComponentInParent<rollcall::Slope>())
        return slope->transform().Find("Deck") ? WayThrough : 2;
    return trigger.GetComponentInParent<rollcall::SoftCurrency3D>() ? 1 : worth;
}

}  // namespace

void Outlook::Look(rollcall::PlayerView& player) {
    const engine::Vec3 here = player.transform().position();
    // At least 1, so that the time to reach a thing stays finite when the vehicle stands still or
    // rolls back.
    const float speed = std::max(player.rigidbody()->velocity().z, 1.0f);
    const int groundLayer = engine::Layers::FromName(rollcall::GCStr::Ground);
    std::vector<Collider*> seen(1024);
    // The buffer has its full size before the query fills it, and is then cut to the number found.
    // The sphere reaches from 3 units behind the vehicle to 43 ahead.
    seen.resize(engine::Physics::OverlapSphere({0, 2, here.z + Range / 2}, Range / 2 + 3, seen));

    things.clear();
    ground.clear();
    for (const Collider* collider : seen) {
        // Comes before the test for triggers, which would drop solid ground.
        if (collider->object().layer() == groundLayer) ground.push_back(collider->bounds());
        if (!collider->isTrigger() || collider->transform().IsChildOf(player.transform())) continue;
        Thing thing{collider->bounds(), Worth(*collider, player)};
        // Moves the bounds to where the board should be after the time that the vehicle needs to
        // cover the distance at its present speed.
        if (collider->GetComponentInParent<rollcall::Board>())
            thing.bounds.center.x += DriftOf(*collider, (thing.bounds.center.z - here.z) / speed);
        // Worth nothing means spent or of no interest, such as a pressed button or a used trap.
        if (thing.worth != 0) things.push_back(thing);
    }
}

// Judged by eye, from how far its board has moved since the last look.
float Outlook::DriftOf(const Collider& collider, float secondsAhead) {
    // Kept for each collider, so two triggers on one board do not overwrite each other's sighting.
    const Sighting now{collider.GetComponentInParent<rollcall::Board>()->transform().position().x,
                       engine::Time::time()};
    const Sighting before = std::exchange(_boards[&collider], now);
    // Two looks at the same moment show no speed, and the division below needs time to have
    // passed.
    if (now.time <= before.time) return 0;
    const float unbounded = now.x + (now.x - before.x) / (now.time - before.time) * secondsAhead;
    // The path is folded back at the ends of the swing. A board at x 2 moving 5 a second would be
    // at 4 in 0.4 s; it turns at 2.8 and comes back to 1.6, so the drift is -0.4.
    return engine::Math::PingPong(unbounded + BoardReach, 2 * BoardReach) - BoardReach - now.x;
}

}  // namespace playtest
