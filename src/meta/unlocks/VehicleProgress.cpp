/*
 * Builds a row of marks from the available vehicles and keeps a pointer at the mark of the latest
 * character aboard. OnStart creates the marks, starts a short routine that places the pointer
 * without animation, and subscribes to the signals that change the crew. All of them end in
 * Validate, which reads the current crew anew instead of counting signals, so a repeated call does
 * no harm.
 */
#include "meta/unlocks/VehicleProgress.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/tween/CanvasTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/levels/BonusLevelsModel.h"
#include "gameplay/GCLevelFacade.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/ladder/VehicleDummyController.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "hostsdk/QKVQManager.h"

namespace rollcall {

namespace {

void MoveTo(engine::RectTransform& rect, engine::Vec2 position, bool animate) {
    // A move still under way would go on writing the position and undo the new one, so it is ended
    // in both cases.
    engine::Tweens::Kill(&rect);
    if (animate) {
        engine::Tweens::MoveAnchored(rect, position, 0.15f);
    } else {
        rect.setAnchoredPosition(position);
    }
}

// Of Latin letters only, whatever the locale.
std::string UpperCase(std::string text) {
    // Other bytes stay as they are, so names with UTF-8 characters outside ASCII come through
    // whole.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

void VehicleProgress::Describe(engine::Fields& f) {
    f.required("_step", _step).required("_milestone", _milestone).required("_pointer", _pointer);
    f.required("_progress", _progress).required("_txtVehicleId", _txtVehicleId);
}

void VehicleProgress::Inject(engine::Injector& in) {
    CoreView::Inject(in);
    in(levelFacade, captureController, dummyController, bonusLevelsModel);
}

void VehicleProgress::OnStart() {
    // On a bonus level the bar is hidden before any mark or subscription is made.
    if (bonusLevelsModel->isCurrLevelBonus) return object().SetActive(false);
    // The two templates are hidden so that only their copies show; AddPoint therefore switches
    // each copy on.
    _step->object().SetActive(false);
    _milestone->object().SetActive(false);
    for (int rung = 0; rung < dummyController->availableDummiesCount(); ++rung) {
        const VehicleDummy* vehicle = dummyController->dummies()[rung];
        AddPoint(*_milestone);
        // The milestone stands for the character that brings the vehicle, the steps for its
        // further seats. With required 1 and 4 seats, that is one milestone and 3 steps, so 4
        // marks for characters 1 to 4.
        for (int seat = vehicle->required(); seat < vehicle->seatCount(); ++seat) AddPoint(*_step);
    }
    engine::StartRoutine(this, FollowTheFirstSeating());
    hub->Get<GCSgnl::PlayerSignals::CaptureCharacter>().On([this] { Validate(true); });
    hub->Get<GCSgnl::PlayerSignals::KillCharacters>().On([this] { Validate(true); });
    // A revive rebuilds the vehicle with no capture and no loss.
    hub->Get<GCSgnl::PlayerSignals::PrevVehicle>().On([this] { Validate(true); });
}

void VehicleProgress::AddPoint(const engine::RectTransform& mark) {
    _points.push_back(engine::Instantiate(mark, mark.transform().parent()));
    _points.back()->object().SetActive(true);
}

engine::Routine VehicleProgress::FollowTheFirstSeating() {
    // Looks five times, from 0.2 to 1 second after the start, so that changes in the crew or in
    // the layout of the marks during that time are taken up without a signal.
    for (int look = 0; look < 5; ++look) {
        co_await engine::Wait::Seconds(0.2f);
        Validate(false);
    }
}

void VehicleProgress::Validate(bool animate) {
    // With 7 characters and 5 marks the pointer stays at the last mark. Zero has to leave before
    // the subtraction below, which would wrap around in size_t.
    const size_t reached = std::min(captureController->characters.size(), _points.size());
    if (reached == 0) return;
    const float x = _points[reached - 1]->transform().localPosition().x;
    MoveTo(*_pointer, {x, _pointer->anchoredPosition().y}, animate);
    // The bar moves against the pointer: with the mark at x 120, the pointer goes to 120 and the
    // bar to -120.
    MoveTo(*_progress, {-x, 0}, animate);
    const std::string id = levelFacade->playerView()->vehicleDummy()->id();
    _txtVehicleId->setText(UpperCase(std::string(QKVQManager::instance()->GetCarName(id))));
}

}  // namespace rollcall
