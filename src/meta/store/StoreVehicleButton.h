#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/ladder/VehicleMode.h"

namespace rollcall {

class SignalHub;

// One vehicle's cell in the store.
class StoreVehicleButton : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    using Component::Construct;
    void Construct(SignalHub* hub, const VehicleMode::VehicleInfo& info);

    // Null hides the picture.
    void SetIcon(engine::Sprite* sprite);
    // Selected is the vehicle that is driven; highlighted, the one that the store is describing.
    void SetSelected(bool value);
    void SetHighlighted(bool value, bool animate);
    void SetLocked(bool value);
    void SetGift(bool value);
    void SetNew(bool value) { _badgeNew->SetActive(value); }
    void PlayVFX();

    const VehicleMode::VehicleInfo& vehicleInfo() const { return _vehicleInfo; }
    bool selected() const { return _selected; }
    bool locked() const { return _locked; }
    bool highlighted() const { return _highlighted; }

private:
    engine::Image* _icon = nullptr;
    engine::Image* _frame = nullptr;
    engine::Image* _glow = nullptr;
    engine::Image* _highlight = nullptr;
    engine::Image* _lock = nullptr;
    engine::Image* _gift = nullptr;
    engine::Button* _btn = nullptr;
    engine::Sprite* _sprFrameNormal = nullptr;
    engine::Sprite* _sprFrameSelected = nullptr;
    engine::SceneObject* _badgeNew = nullptr;
    engine::ParticleSystem* _vfx = nullptr;

    VehicleMode::VehicleInfo _vehicleInfo;
    bool _selected = false;
    bool _locked = false;
    bool _highlighted = false;
};

// One rung's three cells.
class StoreVehicleRow : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f.required("_btnTemplate", _btnTemplate); }
    using Component::Construct;
    void Construct(SignalHub* hub, const VehicleMode* vehicleMode);

    const VehicleMode* mode = nullptr;
    // The main vehicle, then the two alternatives.
    std::vector<StoreVehicleButton*> buttons;

private:
    StoreVehicleButton* CreateButton(SignalHub* hub, const VehicleMode::VehicleInfo& info);

    StoreVehicleButton* _btnTemplate = nullptr;
};

}  // namespace rollcall
