/*
 * Draws one vehicle's cell and builds the row of three that a rung shows. A row clones its
 * template once per vehicle and passes the signal hub to each clone, so a click comes out as a
 * signal carrying the cell itself. The setters record what they are told and switch images to
 * match; no rule about prices or locks is worked out here. Construct must run before the setters
 * that draw on the vehicle's info.
 */
#include "meta/store/StoreVehicleButton.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GCSgnl.h"
#include "meta/common/RewardEffects.h"
#include "signals/SignalHub.h"
#include "tools/text/TextFormatter.h"

namespace rollcall {

namespace {

// An image at alpha 0 is deactivated.
void SetAlpha(engine::Image& image, float alpha, float seconds) {
    // An unfinished fade-out would otherwise reach settle later and deactivate an image that has
    // since been lit again.
    engine::Tweens::Kill(&image);
    const auto settle = [&image, alpha] {
        image.setAlpha(alpha);
        image.object().SetActive(alpha > 0);
    };
    if (seconds == 0) return settle();
    // Activated before the fade even when the target is 0, so that a fade-out is seen; settle
    // deactivates the image at the end.
    image.object().SetActive(true);
    engine::Tweens::Fade(image, alpha, seconds).OnComplete(settle);
}

}  // namespace

void StoreVehicleButton::Describe(engine::Fields& f) {
    f.required("_icon", _icon).required("_frame", _frame).required("_glow", _glow).required("_highlight", _highlight);
    f.required("_tick", _tick);
    f.required("_lock", _lock).required("_gift", _gift).required("_btn", _btn).required("_badgeNew", _badgeNew);
    f.required("_sprFrameNormal", _sprFrameNormal)
        .required("_sprFrameSelected", _sprFrameSelected)
        .required("_vfx", _vfx);
    f.required("_lockPicture", _lockPicture).required("_txtUnlock", _txtUnlock);
    f.required("_priceTag", _priceTag).required("_txtPriceTag", _txtPriceTag);
    f("_tagAffordable", _tagAffordable)("_tagTooDear", _tagTooDear);
}

void StoreVehicleButton::Construct(SignalHub* hub, const VehicleMode::VehicleInfo& info) {
    _vehicleInfo = info;
    // Call Construct once per cell, as each call adds another listener. The hub is held as a raw
    // pointer and must outlive the button.
    _btn->onClick.AddListener([this, hub] { hub->Get<GCSgnl::StoreWindow::ClickButtonVehicle>().Dispatch(this); });
}

void StoreVehicleButton::SetIcon(engine::Sprite* sprite) {
    _icon->setSprite(sprite);
    _icon->object().SetActive(sprite != nullptr);
}

void StoreVehicleButton::SetSelected(bool value) {
    _selected = value;
    _frame->setSprite(value ? _sprFrameSelected : _sprFrameNormal);
    _tick->object().SetActive(value);
}

void StoreVehicleButton::SetHighlighted(bool value, bool animate) {
    _highlighted = value;
    SetAlpha(*_glow, value ? 0.2f : 0, animate ? 0.2f : 0);
    SetAlpha(*_highlight, value ? 1 : 0, animate ? 0.3f : 0);
}

void StoreVehicleButton::SetLocked(bool value) {
    _locked = value;
    _lock->object().SetActive(value);
    _btn->setInteractable(!value);
}

void StoreVehicleButton::SetGift(bool value) {
    _gift->object().SetActive(value);
    _btn->setInteractable(value);
    // Stopped first, whatever the value, so that repeated calls with true do not stack one
    // animation on another.
    RewardEffects::StopBeckoning(_gift->transform(), this);
    if (value) RewardEffects::Beckon(_gift->transform(), 6, this);
}

void StoreVehicleButton::SetLockedLook(bool gift, std::string unlockedBy) {
    _lockPicture->setSprite(gift ? _gift->sprite() : _vehicleInfo.icon);
    _lockPicture->object().SetActive(_lockPicture->sprite() != nullptr);
    // Emptiness is tested before the text is moved out on the next line; afterwards the string's
    // content is unspecified.
    _txtUnlock->object().SetActive(!unlockedBy.empty());
    _txtUnlock->setText(std::move(unlockedBy));
}

void StoreVehicleButton::SetPrice(int price, bool affordable) {
    // A negative price counts as no price: -5 becomes 0, which hides the tag and is what price()
    // then returns.
    _price = std::max(price, 0);
    _affordable = affordable;
    _priceTag->object().SetActive(_price > 0);
    _priceTag->setColor(affordable ? _tagAffordable : _tagTooDear);
    _txtPriceTag->setText(TextFormatter::ToIdleFormat(_price));
}

void StoreVehicleButton::PlayVFX() {
    RewardEffects::Burst(*_vfx);
}

void StoreVehicleRow::Describe(engine::Fields& f) {
    f.required("_btnTemplate", _btnTemplate);
}

void StoreVehicleRow::Construct(SignalHub* hub, const VehicleMode* vehicleMode) {
    // Set before the cells are made, since they read their vehicles through it. The row keeps the
    // pointer, so the mode must outlive it.
    mode = vehicleMode;
    btnMainVehicle = CreateButton(hub, mode->main);
    btnAlt1Vehicle = CreateButton(hub, mode->alt1);
    btnAlt2Vehicle = CreateButton(hub, mode->alt2);
    buttons = {btnMainVehicle, btnAlt1Vehicle, btnAlt2Vehicle};
}

StoreVehicleButton* StoreVehicleRow::CreateButton(SignalHub* hub, const VehicleMode::VehicleInfo& info) {
    StoreVehicleButton* button = engine::Instantiate(*_btnTemplate, &transform());
    button->Construct(hub, info);
    return button;
}

}  // namespace rollcall
