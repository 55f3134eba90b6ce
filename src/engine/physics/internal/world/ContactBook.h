#pragma once

#include <unordered_map>

#include "engine/physics/Contacts.h"
#include "engine/physics/internal/world/ColliderSet.h"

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
    void UpdateCollisions(std::vector<Contact>& contacts);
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
        Contact contact;
        Moment moment;
        bool isTrigger;
    };

    Listeners& ListenersOf(const SceneObject& object, Moment moment);
    void FindOverlaps(const ColliderSet& colliders, Occupant& occupant);
    void Compare(std::vector<Contact>& before, std::vector<Contact>& now, bool isTrigger);
    void Note(const Contact& contact, Moment moment, bool isTrigger);
    void Tell(const News& news);

    std::unordered_map<const SceneObject*, Listeners> _listeners;
    bool _anyoneWantsStays = false;
    std::vector<Contact> _overlaps;
    std::vector<Contact> _collisions;
    std::vector<News> _news;

    std::vector<Contact> _doubtful, _found;
    std::vector<Occupant*> _near, _passing;
};

}  // namespace engine
