/*
 * Answers layer questions from one table of settings, which turns names into indices and authored
 * pairs into symmetric masks.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/internal/LayerTable.h"

namespace engine {
namespace {

struct LoadedTable {
    const LayerTable* table = &Content::Load<LayerTable>("Settings/Layers");
};

}  // namespace

void LayerTable::Describe(Fields& f) {
    f.required("names", _names)("ignores", _ignores);
}

void LayerTable::Verify() {
    // A name's position in the list is its layer index, so this bound keeps the indices used below
    // inside _ignored.
    if (_names.size() > _ignored.size()) throw ContentError("there can be 32 layers at most");
    for (const auto& [name, others] : _ignores) {
        for (const std::string& other : others) {
            const int a = FromName(name), b = FromName(other);
            // Both directions are recorded, so authoring a pair once is enough: if layer 3 ignores
            // layer 5, bit 5 is set in entry 3 and bit 3 in entry 5.
            _ignored[a] = _ignored[a] | LayerMask::Of(b);
            _ignored[b] = _ignored[b] | LayerMask::Of(a);
        }
    }
}

int LayerTable::FromName(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) throw ContentError(fmt::format("there is no layer \"{}\"", name));
    return static_cast<int>(found - _names.begin());
}

int Layers::FromName(std::string_view name) {
    return Service<LoadedTable>().table->FromName(name);
}

LayerMask Layers::Touching(int layer) {
    return Service<LoadedTable>().table->Touching(layer);
}

}  // namespace engine
