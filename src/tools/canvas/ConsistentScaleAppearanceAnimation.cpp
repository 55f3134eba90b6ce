/*
 * Builds a sequence that scales items up in list order, each starting when the one before is done.
 * StartValues shrinks them to nothing and EndValues shows them at full size at once; Do changes
 * neither, so StartValues has to come first for items to grow from zero.
 */
#include "tools/canvas/ConsistentScaleAppearanceAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace rollcall {

void ConsistentScaleAppearanceAnimation::Describe(engine::Fields& f) {
    f("duration", duration)("ease", ease)("items", items);
}

void ConsistentScaleAppearanceAnimation::StartValues() {
    for (engine::Transform* item : items) item->setLocalScale({});
}

void ConsistentScaleAppearanceAnimation::EndValues() {
    for (engine::Transform* item : items) item->setLocalScale({1, 1, 1});
}

engine::Sequence ConsistentScaleAppearanceAnimation::Do(const engine::Sequence& sequence, bool reverse) {
    if (reverse) return sequence;
    for (engine::Transform* item : items) {
        const auto* wishes = item->GetComponent<ConsistentScaleAppearanceAnimationItem>();
        // Asked while the sequence is built, not at the item's turn. A skipped item keeps its
        // present scale and takes no time.
        if (wishes && wishes->doNotAppearIf && wishes->doNotAppearIf()) continue;
        // The wait adds to the sequence: with duration 0.15, a second item with delay 0.1 starts
        // at 0.25 and ends at 0.4.
        if (wishes && wishes->delayBeforeAppear > 0) sequence.AppendInterval(wishes->delayBeforeAppear);
        sequence.Append(engine::Tweens::Scale(*item, 1, duration).WithEase(ease));
    }
    return sequence;
}

void ConsistentScaleAppearanceAnimationItem::Describe(engine::Fields& f) {
    f("delayBeforeAppear", delayBeforeAppear);
}

}  // namespace rollcall
