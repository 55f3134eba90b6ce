#pragma once

#include <string>

#include "framework/balance/UpgradePropertyModel.h"
#include "gameplay/GCStr.h"

namespace rollcall {

// How many gems one picked-up gem is worth.
class DenominationUpgradeModel : public UpgradePropertyModel {
public:
    std::string id() const override { return GCStr::Denomination; }
    void Construct() override;
};

// How far gems are drawn in from.
class GemMagnetUpgradeModel : public UpgradePropertyModel {
public:
    std::string id() const override { return GCStr::GemMagnet; }
    void Construct() override;
};

}  // namespace rollcall
