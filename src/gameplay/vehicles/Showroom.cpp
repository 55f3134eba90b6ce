/*
 * Dresses a display copy of a vehicle by hanging plain stick-man models under its first seats and
 * giving each the seat's pose and, where the seat asks for it, its colour.
 */
#include "gameplay/vehicles/Showroom.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigRenderer.h"
#include "engine/assets/Content.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"

namespace rollcall::Showroom {

void FillSeats(const VehicleDummy& vehicle, int count) {
    const auto& stickman = engine::Content::Load<engine::SceneObject>("Characters/Stickman");
    // The smaller bound wins: a count of 5 on a vehicle with 3 seats fills 3.
    for (int i = 0; i < std::min(count, vehicle.seatCount()); ++i) {
        const VehicleDummySpot& spot = *vehicle.spots()[i];
        const engine::SceneObject& model = *engine::Instantiate(stickman, &spot.transform());
        model.GetComponent<engine::Animator>()->SetTrigger(spot.animationTrigger());
        if (!spot.IsChangeColor()) continue;
        model.GetComponent<engine::RigRenderer>()->SetPropertyBlock(
            engine::PropertyBlock().SetColor(engine::BaseColorProperty, spot.color()));
    }
}

}  // namespace rollcall::Showroom
