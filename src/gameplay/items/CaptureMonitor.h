#pragma once

#include <optional>
#include <vector>

#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/LevelItem.h"
#include "tools/math/NumberExtensions.h"

namespace engine {
class Fields;
class Injector;
}  // namespace engine

namespace rollcall {

class Character;
class PlayerCaptureController;
class VehicleDummy;

// A group of characters of which only as many are shown as the player's progress calls for.
class CaptureMonitor : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    void Inject(engine::Injector& in) override;
    void Construct() override;

    PlayerCaptureController* playerCaptureController = nullptr;
    SoftCurrency3D::Pool* gemPool = nullptr;

protected:
    void ValidateInternal() override;
    // Nothing leaves the group as it is.
    virtual std::optional<int> TryGetAmount() const = 0;

private:
    void OnCapture(Character* character);
    void ClearGems();

    MathOperation _operationToResult = MathOperation::Add;
    int _operand = 0;
    bool _putGemsInsteadOfInactive = false;
    bool _stopCheckingWhenStartedCapture = true;
    bool _checking = true;
    std::vector<Character*> _characters;
    std::vector<SoftCurrency3D*> _gems;
};

// Shows as many as the player still needs to fill a vehicle.
class MaxToVehicleCaptureMonitor : public CaptureMonitor {
public:
    void Describe(engine::Fields& f) override;

private:
    std::optional<int> TryGetAmount() const override;

    VehicleDummy* _maxToVehicle = nullptr;
};

}  // namespace rollcall
