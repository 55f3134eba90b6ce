#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Layers.h"

namespace engine {

// The asset behind Layers: "names" in the order of their numbers, and for a layer those it "ignores" (both ways).
class LayerTable : public Asset {
public:
    void Describe(Fields& f) override;
    void Verify() override;

    int FromName(std::string_view name) const;
    LayerMask Touching(int layer) const { return ~_ignored.at(layer); }

private:
    std::vector<std::string> _names{"Default"};
    std::map<std::string, std::vector<std::string>> _ignores;
    std::array<LayerMask, 32> _ignored;
};

}  // namespace engine
