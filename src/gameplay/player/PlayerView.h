#pragma once

#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/LevelItem.h"

namespace engine {
class Fields;
class Injector;
class Rigidbody;
class Transform;
}  // namespace engine

namespace rollcall {

class DenominationUpgradeModel;
class PlayerCaptureController;
class SoftCurrencyController;
class VehicleDummy;

// The body that runs down the track: it carries the vehicle, picks up gems and crosses the finish line.
class PlayerView : public LevelItem, public ISoftCurrencyPicker, public IFinisher {
public:
    void Verify() override;
    void Inject(engine::Injector& in) override;

    // While unset, the first vehicle found below the player.
    VehicleDummy* vehicleDummy();
    void setVehicleDummy(VehicleDummy* vehicle) { _vehicleDummy = vehicle; }
    engine::Rigidbody* rigidbody() const;

    engine::Transform& transform() const override { return LevelItem::transform(); }
    bool canPickUpSoftCurrency() const override { return _canPickUpSoftCurrency; }
    void setCanPickUpSoftCurrency(bool can) { _canPickUpSoftCurrency = can; }
    bool useSoftCurrencyAmountDisplay() const override { return true; }
    // A gem is worth the level of the denomination upgrade.
    void AddSoftCurrency() override;
    // An empty vehicle that rolls over the line has won nothing.
    bool canFinish() const override;

    SoftCurrencyController* softCurrencyController = nullptr;
    DenominationUpgradeModel* denominationModel = nullptr;
    PlayerCaptureController* captureController = nullptr;

private:
    VehicleDummy* _vehicleDummy = nullptr;
    bool _canPickUpSoftCurrency = true;
};

// The body that carries the tower of characters up the stairs, in the vehicle's place.
class PlayerFinishView : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;
    engine::Rigidbody* rigidbody() const;

    // What the camera follows.
    engine::Transform* followee = nullptr;
};

}  // namespace rollcall
