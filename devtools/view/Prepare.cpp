/*
 * Readies a template's copy for its picture in two steps that Studio calls in turn: the game's
 * components are switched off during instantiation, and the variant is applied once the copy is
 * active.
 */
#include "view/Prepare.h"

#include "engine/animation/Animator.h"
#include "gameplay/vehicles/Showroom.h"
#include "gameplay/vehicles/VehicleDummy.h"

namespace rollcall::view {

void DisableGameComponents(engine::SceneObject& subject) {
    for (engine::Component* component : subject.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        // The type is that of the object itself, not of the Component pointer, so the namespace
        // tells the game's classes from the engine's, which stay enabled.
        if (engine::TypeName(typeid(*component)).starts_with("rollcall::")) component->setEnabled(false);
    }
}

void PrepareForPicture(engine::SceneObject& subject, const std::string& variant) {
    if (variant.empty()) return;
    if (variant == "fewest" || variant == "most") {
        for (const VehicleDummy* vehicle : subject.GetComponentsInChildren<VehicleDummy>())
            Showroom::FillSeats(*vehicle, variant == "most" ? vehicle->seatCount() : vehicle->required());
        return;
    }
    // Any variant but the two words for seats is taken as the name of a trigger.
    for (auto* animator : subject.GetComponentsInChildren<engine::Animator>()) animator->SetTrigger(variant);
}

}  // namespace rollcall::view
