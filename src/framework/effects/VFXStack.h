#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "framework/base/Controllers.h"
#include "tools/pools/ParticleSystemMemoryPoolItem.h"

namespace rollcall {

// The scene's pooled effects, by name.
class VFXStack : public CoreController {
public:
    void Inject(engine::Injector& in) override { in(all); }

    // Both give null for a name that no pool has.
    ParticleSystemMemoryPoolItem::Pool* GetPool(std::string_view id) const {
        const auto found = std::ranges::find(all, id, &ParticleSystemMemoryPoolItem::Pool::id);
        return found == all.end() ? nullptr : *found;
    }
    ParticleSystemMemoryPoolItem* Spawn(std::string_view id, engine::Vec3 position) const {
        auto* pool = GetPool(id);
        return pool ? pool->Spawn(position) : nullptr;
    }

    std::vector<ParticleSystemMemoryPoolItem::Pool*> all;
};

}  // namespace rollcall
