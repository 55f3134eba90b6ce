#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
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
    // What a locked cell shows of itself, dimmed beneath the padlock: the vehicle, or a gift box when the vehicle is
    // still to come out of one; and what opens it.
    void SetLockedLook(bool gift, std::string unlockedBy);
    // The tag of a vehicle on sale, in its colour for whether the balance covers it; 0 hides it.
    void SetPrice(int price, bool affordable);
    void PlayVFX();

    const VehicleMode::VehicleInfo& vehicleInfo() const { return _vehicleInfo; }
    bool selected() const { return _selected; }
    bool locked() const { return _locked; }
    bool highlighted() const { return _highlighted; }
    // 0 when no tag shows.
    int price() const { return _price; }
    bool affordable() const { return _affordable; }

private:
    engine::Image* _icon = nullptr;
    engine::Image* _frame = nullptr;
    engine::Image* _tick = nullptr;
    engine::Image* _glow = nullptr;
    engine::Image* _highlight = nullptr;
    engine::Image* _lock = nullptr;
    engine::Image* _gift = nullptr;
    engine::Button* _btn = nullptr;
    engine::Sprite* _sprFrameNormal = nullptr;
    engine::Sprite* _sprFrameSelected = nullptr;
    engine::SceneObject* _badgeNew = nullptr;
    engine::ParticleSystem* _vfx = nullptr;
    engine::Image* _lockPicture = nullptr;
    engine::Text* _txtUnlock = nullptr;
    engine::Image* _priceTag = nullptr;
    engine::Text* _txtPriceTag = nullptr;
    engine::Color _tagAffordable;
    engine::Color _tagTooDear;

    VehicleMode::VehicleInfo _vehicleInfo;
    bool _selected = false;
    bool _locked = false;
    bool _highlighted = false;
    int _price = 0;
    bool _affordable = false;
};

// One rung's three cells.
class StoreVehicleRow : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    using Component::Construct;
    void Construct(SignalHub* hub, const VehicleMode* vehicleMode);

    const VehicleMode* mode = nullptr;
    StoreVehicleButton* btnMainVehicle = nullptr;
    StoreVehicleButton* btnAlt1Vehicle = nullptr;
    StoreVehicleButton* btnAlt2Vehicle = nullptr;
    // The same three in that order.
    std::vector<StoreVehicleButton*> buttons;

private:
    StoreVehicleButton* CreateButton(SignalHub* hub, const VehicleMode::VehicleInfo& info);

    StoreVehicleButton* _btnTemplate = nullptr;
};

}  // namespace rollcall
