#pragma once

#include <optional>

#include "framework/levels/LevelItem.h"
#include "tools/math/NumberExtensions.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class Barrier;
class GCLevelFacade;
class PlayerCaptureController;
class VehicleDummy;

// Beside a barrier: makes its cost follow the number of characters aboard, from the first capture or loss on.
class AutoSacrificeSetter : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Inject(engine::Injector& in) override;
    void Construct() override;
    Barrier* barrier() const;

    GCLevelFacade* levelFacade = nullptr;
    PlayerCaptureController* playerCaptureController = nullptr;

protected:
    void ValidateInternal() override;
    // Nothing leaves the cost as it is.
    virtual std::optional<int> TryGetSacrificeAmount() const = 0;

private:
    MathOperation _operationToResult = MathOperation::Add;
    int _operand = 0;
};

// Takes just those for whom a smaller vehicle has no seat.
class DropToVehicleSacrificeSetter : public AutoSacrificeSetter {
public:
    void Describe(engine::Fields& f) override;

private:
    std::optional<int> TryGetSacrificeAmount() const override;

    VehicleDummy* _dropToVehicle = nullptr;
};

}  // namespace rollcall
