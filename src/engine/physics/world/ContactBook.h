#pragma once

#include <unordered_map>

#include "engine/physics/Contacts.h"
#include "engine/physics/world/ColliderSet.h"

namespace engine {

// Remembers what touches what, and tells those who listen what each step has changed.
class ContactBook {
public:
    enum Moment { Enter, Stay, Exit };

    Stream<Collider*> TriggerStream(const SceneObject& object, Moment moment);
    Stream<const Collision&> CollisionStream(const SceneObject& object, Moment moment);

    // Looks again only at the colliders that are restless.
    void UpdateOverlaps(ColliderSet& colliders);
    // Takes all the collisions of this step.
    void UpdateCollisions(std::vector<Touch>& touches);
    void Report();

    // Lets go of the colliders that are gone, before their records are freed.
    void Purge();
    void ForgetDestroyedListeners();

private:
    struct Listeners {
        Ref<const SceneObject> object;
        std::array<StreamSource<Collider*>, 3> triggers;
        std::array<StreamSource<const Collision&>, 3> collisions;
    };
    struct News {
        Touch touch;
        Moment moment;
        bool isTrigger;
    };

    Listeners& ListenersOf(const SceneObject& object, Moment moment);
    void FindOverlaps(const ColliderSet& colliders, Occupant& occupant);
    void Compare(std::vector<Touch>& before, std::vector<Touch>& now, bool isTrigger);
    void Note(const Touch& touch, Moment moment, bool isTrigger);
    void Tell(const News& news);

    std::unordered_map<const SceneObject*, Listeners> _listeners;
    bool _anyoneWantsStays = false;
    std::vector<Touch> _overlaps;
    std::vector<Touch> _collisions;
    std::vector<News> _news;

    std::vector<Touch> _doubtful, _found;
    std::vector<Occupant*> _near, _passing;
};

}  // namespace engine
