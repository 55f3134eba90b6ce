/*
 * Turns the contacts of each step into Enter, Stay and Exit news by comparing sorted lists of
 * pairs. UpdateOverlaps does this for triggers, UpdateCollisions for solids; both go through
 * Compare and Note into _news, which Report sorts, delivers and empties. The lists point at the
 * ColliderSet's records, so Purge has to run before those are freed.
 */
#include "engine/physics/internal/world/ContactBook.h"

namespace engine {
namespace {

// The smaller serial goes first, so a pair found as (7, 3) and one found as (3, 7) have the same
// key.
std::pair<std::uint64_t, std::uint64_t> KeyOf(const Contact& contact) {
    return std::minmax(contact.a->serial, contact.b->serial);
}

bool IsVoid(const Contact& contact) {
    return contact.a->gone || contact.b->gone;
}

void SortUnique(std::vector<Contact>& contacts) {
    // Stable, so that of several contacts between one pair the first found is the one kept.
    std::ranges::stable_sort(contacts, {}, KeyOf);
    const auto same = [](const Contact& a, const Contact& b) { return KeyOf(a) == KeyOf(b); };
    contacts.erase(std::unique(contacts.begin(), contacts.end(), same), contacts.end());
}

}  // namespace

Stream<Collider*> ContactBook::TriggerStream(const SceneObject& object, Moment moment) {
    return ListenersOf(object, moment).triggers[moment].stream(object);
}

Stream<const Collision&> ContactBook::CollisionStream(const SceneObject& object, Moment moment) {
    return ListenersOf(object, moment).collisions[moment].stream(object);
}

ContactBook::Listeners& ContactBook::ListenersOf(const SceneObject& object, Moment moment) {
    // Stay news is gathered from the first request for it on, and this is not set back.
    _anyoneWantsStays |= moment == Stay;
    Listeners& listeners = _listeners[&object];
    listeners.object = &object;
    return listeners;
}

void ContactBook::ForgetDestroyedListeners() {
    std::erase_if(_listeners, [](const auto& entry) { return !entry.second.object; });
}

void ContactBook::Purge() {
    std::erase_if(_overlaps, IsVoid);
    std::erase_if(_collisions, IsVoid);
}

void ContactBook::UpdateOverlaps(ColliderSet& colliders) {
    _doubtful.clear();
    // A pair with no restless side cannot have changed and stays without a test. The others are
    // set aside, to be compared with what is found now.
    std::erase_if(_overlaps, [this](const Contact& contact) {
        const bool doubtful = contact.a->restless || contact.b->restless;
        doubtful ? _doubtful.push_back(contact) : Note(contact, Stay, true);
        return doubtful;
    });

    _found.clear();
    _passing.clear();
    for (Occupant* occupant : colliders.restless()) FindOverlaps(colliders, *occupant);
    // Has to follow the loop, which walks the list that this empties, and precede the marking
    // below, which it would undo.
    colliders.Settle();
    // Even if it stops dead, it has yet to leave what it passed through.
    for (Occupant* occupant : _passing) colliders.MarkRestless(*occupant);

    Compare(_doubtful, _found, true);
    // Compare has already dropped the duplicates, such as a pair found from both sides.
    _overlaps.insert(_overlaps.end(), _found.begin(), _found.end());
}

void ContactBook::FindOverlaps(const ColliderSet& colliders, Occupant& occupant) {
    colliders.Near(Swept(occupant.bounds, -occupant.motion()), occupant.touching, _near);
    for (Occupant* other : _near) {
        // One of the two must be a trigger; solid pairs come in through UpdateCollisions.
        if (!(occupant.isTrigger || other->isTrigger) || !occupant.Meets(*other)) continue;

        const bool overlaps = GapBetween(occupant.volume, other->volume).width <= 0;
        // Taken relative to the other, which can then be treated as standing still: moving 3 while
        // the other moves 1 the same way leaves a sweep of 2.
        const Vec3 motion = occupant.motion() - other->motion();
        const Volume start = occupant.volume.Moved(-motion);
        std::optional<Impact> impact;
        if (motion != Vec3(0) && GapBetween(start, other->volume).width > 0) {
            impact = Sweep(start, motion, other->volume);
        }
        // A pair that met and parted within the step counts as well. The fraction is 0 if no sweep
        // found the moment, as when they overlapped from the start.
        if (overlaps || impact) _found.push_back({&occupant, other, {}, {}, impact ? impact->fraction : 0});
        if (impact && !overlaps) _passing.push_back(&occupant);
    }
}

void ContactBook::UpdateCollisions(std::vector<Contact>& contacts) {
    Compare(_collisions, contacts, false);
    std::swap(_collisions, contacts);
}

// With A and B before and B and C now, this notes Stay for B, Enter for C and Exit for A. Exit
// carries the old contact, so its point and normal are the last known.
void ContactBook::Compare(std::vector<Contact>& before, std::vector<Contact>& now, bool isTrigger) {
    SortUnique(before);
    SortUnique(now);
    for (const Contact& contact : now) {
        Note(contact, std::ranges::binary_search(before, KeyOf(contact), {}, KeyOf) ? Stay : Enter, isTrigger);
    }
    for (const Contact& contact : before) {
        if (!std::ranges::binary_search(now, KeyOf(contact), {}, KeyOf)) Note(contact, Exit, isTrigger);
    }
}

void ContactBook::Note(const Contact& contact, Moment moment, bool isTrigger) {
    if (moment != Stay || _anyoneWantsStays) _news.push_back({contact, moment, isTrigger});
}

void ContactBook::Report() {
    // Enter goes out before Stay, and Stay before Exit; within each, what met earlier in the step
    // comes first, and the serials settle ties.
    std::ranges::sort(_news, {}, [](const News& news) {
        return std::tuple(news.moment, news.contact.fraction, KeyOf(news.contact), news.isTrigger);
    });
    for (const News& news : _news) {
        // Asked just before telling, since a listener told earlier may have removed one of the
        // two.
        if (!IsVoid(news.contact)) Tell(news);
    }
    _news.clear();
}

// Who is to hear it is settled first: what one side does about a contact must not keep it from the other.
void ContactBook::Tell(const News& news) {
    struct Letter {
        const SceneObject* to;
        Collision seen;
    };
    // Null if there is no body or it sits on the collider's own object, which would otherwise hear
    // twice. Null is never a key in _listeners, so such a letter is skipped.
    const auto bodyOf = [](const Occupant& occupant) -> const SceneObject* {
        const SceneObject* object = occupant.mover ? &occupant.mover->body.object() : nullptr;
        return object != &occupant.object ? object : nullptr;
    };
    const Contact& contact = news.contact;
    const Collision byA{&contact.b->collider, contact.point, contact.normal};
    const Collision byB{&contact.a->collider, contact.point, -contact.normal};
    const std::array<Letter, 4> letters{
        {{&contact.a->object, byA}, {bodyOf(*contact.a), byA}, {&contact.b->object, byB}, {bodyOf(*contact.b), byB}}};

    for (const auto& [to, seen] : letters) {
        const auto found = _listeners.find(to);
        if (found == _listeners.end()) continue;
        if (news.isTrigger) {
            found->second.triggers[news.moment].Emit(seen.collider);
        } else {
            found->second.collisions[news.moment].Emit(seen);
        }
    }
}

}  // namespace engine
