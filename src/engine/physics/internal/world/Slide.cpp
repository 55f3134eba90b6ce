#include "engine/physics/internal/world/Slide.h"

namespace engine {
namespace {

constexpr float Skin = 0.01f;
constexpr float ThinSkin = Skin / 2;
constexpr float HighestLip = 0.1f;
constexpr float PushReach = 0.5f;
constexpr float SteepestFloor = 0.5f;  // the Y of its normal
constexpr int MostTurns = 5;

bool IsFaceOf(const Volume& box, Vec3 normal) {
    const Vec3 local = glm::abs(glm::conjugate(box.rotation) * normal);
    return !box.isRound() && std::max({local.x, local.y, local.z}) > 0.999999f;
}

// At a seam the skin, though not the shape, brushes the edge of the next piece. There a thinner skin decides.
std::optional<Impact> SweepClear(const Volume& own, Vec3 motion, const Volume& obstacle) {
    const std::optional<Impact> impact = Sweep(own, motion, obstacle, Skin);
    if (!impact) return std::nullopt;
    const Volume arrived = own.Moved(motion * impact->fraction);
    const bool isSquareOn = own.isRound() ? IsFaceOf(obstacle, impact->normal)
                                          : Sweep(arrived, -impact->normal * Skin, obstacle, ThinSkin).has_value();
    return isSquareOn ? impact : Sweep(own, motion, obstacle, ThinSkin);
}

Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * std::min(glm::dot(motion, normal), 0.0f);
}

Vec3 Level(Vec3 motion) {
    return {motion.x, 0, motion.z};
}

}  // namespace

Vec3 Slide::Move(const Mover& mover, float seconds, std::vector<Contact>& contacts) {
    _collisions = &contacts;
    _moved = Vec3(0);
    _velocity = mover.body.velocity();
    Gather(mover, glm::length(_velocity) * seconds + PushReach);
    PushClear();

    Vec3 rest = _velocity * seconds;
    for (int turn = 0; turn < MostTurns; ++turn) {
        const std::optional<Hit> hit = FirstHit(_moved, rest);
        _moved += hit ? rest * hit->fraction : rest;
        if (!hit) break;
        rest *= 1 - hit->fraction;

        const bool isRamp = hit->normal.y > SteepestFloor && IsFaceOf(hit->pair.obstacle->volume, hit->normal);
        const bool isInTheWay = glm::dot(Level(rest), hit->normal) < -1e-5f;
        if (isInTheWay && !isRamp && StepOver(rest)) break;

        Note(hit->pair, hit->normal);
        rest = Along(rest, hit->normal);
    }
    mover.body.setVelocity(_velocity);
    return _moved;
}

void Slide::Gather(const Mover& mover, float reach) {
    _pairs.clear();
    for (Occupant* own : mover.colliders) {
        if (own->isTrigger) continue;
        _colliders.Near(Swept(own->bounds, {}, reach), own->touching, _near);
        for (Occupant* other : _near) {
            if (other->isObstacle() && own->Meets(*other)) _pairs.push_back({own, other});
        }
    }
}

// For a shape that has grown or tilted into something, or been run into. The deepest overlap goes first: lifting the
// body out of one piece of floor also frees it from the edge of the next.
void Slide::PushClear() {
    for (int turn = 0; turn < MostTurns; ++turn) {
        Gap deepest{(Skin + ThinSkin) / 2};
        const Pair* culprit = nullptr;
        for (const Pair& pair : _pairs) {
            const Volume own = pair.own->volume.Moved(_moved);
            if (!Overlap(Swept(pair.own->bounds, _moved, Skin), pair.obstacle->bounds)) continue;
            if (const Gap gap = GapBetween(own, pair.obstacle->volume); gap.width < deepest.width) {
                deepest = gap;
                culprit = &pair;
            }
        }
        if (!culprit) return;
        _moved += deepest.normal * (Skin - deepest.width);
    }
}

std::optional<Slide::Hit> Slide::FirstHit(Vec3 from, Vec3 motion) const {
    std::optional<Hit> first;
    for (const Pair& pair : _pairs) {
        const Bounds start{pair.own->bounds.center + from, pair.own->bounds.extents};
        if (!Overlap(Swept(start, motion, 2 * Skin), pair.obstacle->bounds)) continue;

        const std::optional<Impact> impact = SweepClear(pair.own->volume.Moved(from), motion, pair.obstacle->volume);
        if (impact && (!first || impact->fraction < first->fraction)) first = Hit{*impact, pair};
    }
    return first;
}

// Up, across and down again, which unlike a bounce off the edge leaves the body its speed and no lift.
bool Slide::StepOver(Vec3 motion) {
    const Vec3 lift = Up * (HighestLip + Skin + std::max(motion.y, 0.0f));
    if (FirstHit(_moved, lift)) return false;

    Vec3 at = _moved + lift;
    Vec3 across = Level(motion);
    if (const std::optional<Hit> hit = FirstHit(at, across)) {
        // The lip may be the foot of a ramp.
        if (hit->normal.y <= SteepestFloor) return false;
        across *= hit->fraction;
    }
    at += across;

    const Vec3 drop = Up * motion.y - lift;
    const std::optional<Hit> landing = FirstHit(at, drop);
    if (landing && landing->normal.y <= SteepestFloor) return false;
    _moved = at + (landing ? drop * landing->fraction : drop);
    if (landing) Note(landing->pair, Up);
    return true;
}

void Slide::Note(const Pair& pair, Vec3 normal) {
    _velocity = Along(_velocity, normal);
    const Vec3 point = pair.obstacle->volume.NearestPoint(pair.own->volume.center + _moved);
    _collisions->push_back({pair.own, pair.obstacle, point, normal});
}

}  // namespace engine
