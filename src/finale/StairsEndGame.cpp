/*
 * Turns the captured characters into a tower that climbs a staircase and loses its bottom
 * character step by step. Run chains the jumps, OnTowerBuilt follows when the last one ends, and
 * StartClimb builds the stairs and releases the movement in FixedTick. From then on trigger
 * contacts drive LeaveBottomCharacter until _tower is empty and Complete is dispatched. _tower is
 * the controller's own shrinking copy, while captureController keeps the full list. _enabled gates
 * movement, and _stair sets its speed.
 */
#include "finale/StairsEndGame.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/canvas/Text3D.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/inject/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/currency/SoftCurrencyController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/characters/Character.h"
#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/player/PlayerVehicleController.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/settings/GameSettings.h"
#include "signals/SignalHub.h"
#include "tools/math/VectorExtensions.h"
#include "tools/scene/SceneObjectExtensions.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {
namespace {

constexpr float CharacterHeight = 1.5f;
// The camera pans up and down a tower that is taller than this.
constexpr size_t ShortTower = 5;
constexpr float SpeedPerStep = 0.65f;
constexpr float TopSpeed = 20;

// Local to the tower's base: index 0 stands at its origin, index 2 at a height of 3.
engine::Vec3 PlaceInTower(int index) {
    return engine::Up * (CharacterHeight * static_cast<float>(index));
}

void SetLocalY(engine::Transform& transform, float y) {
    transform.setLocalPosition(VectorExtensions::SetY(transform.localPosition(), y));
}

}  // namespace

void StairMultiplier::Describe(engine::Fields& f) {
    EndGameMultiplier::Describe(f);
    f.required("_frontSensor", _frontSensor)("_defaultHeight", _defaultHeight);
}

// Stretches one model instead of stacking several, and moves the sensors to the topmost layer,
// where the tower's bottom character arrives. With 3 steps of height 1.5 the model's scale is 3,
// the sensors sit at 3.0 and the text just above the top at 4.55. Negative values are cut to 0 so
// that the model can't turn upside down.
void StairMultiplier::SetNumInRow(float numInRow) {
    const float steps = std::max(numInRow, 0.0f);
    _model->setLocalScale(VectorExtensions::SetY(_model->localScale(), steps));
    SetLocalY(_frontSensor->transform(), (steps - 1) * _defaultHeight);
    SetLocalY(_sensor->transform(), (steps - 1) * _defaultHeight);
    SetLocalY(_txtX->transform(), steps * _defaultHeight + 0.05f);
}

engine::Tween StairMultiplier::AnimateNumInRow(float numInRow, float duration) {
    constexpr float Flat = 0.01f;
    SetNumInRow(Flat);
    return engine::Tweens::Value(Flat, numInRow, duration, [this](float steps) { SetNumInRow(steps); }).LinkTo(this);
}

void StairMultiplier::DisableVisual() {
    _model->object().SetActive(false);
    _txtX->object().SetActive(false);
}

// Characters in the tower are children of the PlayerFinishView, so their colliders count. One left
// behind is moved out from under it and no longer does.
bool StairMultiplier::IsPass(const engine::Collider* col) const {
    return col->GetComponentInParent<PlayerFinishView>() != nullptr;
}

void StairsEndGameView::Describe(engine::Fields& f) {
    EndGameView::Describe(f);
    f.required("_playerFinishView", _playerFinishView).required("_stairTemplate", _stairTemplate);
    f.required("_stairsContainer", _stairsContainer).required("_bottom", _bottom)("_stepColors", _stepColors);
    f("_stepZ", _stepZ)("_comboStart", _comboStart)("_comboStep", _comboStep);
}

void StairsEndGameView::Verify() {
    // Create takes the colour index modulo the number of colours, which must therefore not be 0.
    if (_stepColors.empty()) throw engine::ContentError("_stepColors needs a colour");
}

void StairsEndGameView::Create(int amount, bool animate) {
    // Clears the previous steps, so a repeated call replaces the staircase instead of adding to
    // it.
    TransformExtensions::DestroyAllChildren(*_stairsContainer);
    float value = _comboStart;
    for (int k = 1; k <= amount; ++k) {
        const auto below = static_cast<float>(k - 1);
        StairMultiplier& step = *TemplateUtils::Instantiate(_stairTemplate, _stairsContainer);
        step.Construct(hub);
        step.object().setName(fmt::format("Stair{}", k));
        step.transform().setLocalPosition(engine::Forward * (_stepZ * below));
        if (animate) {
            // SpeedBased makes the second argument a speed rather than a time. Step 1 grows at
            // 2.25 and step 5 at 3.25, so higher steps grow faster but still finish later.
            step.AnimateNumInRow(below + 1, 2.25f + 0.25f * below).SpeedBased();
        } else {
            step.SetNumInRow(below + 1);
        }
        step.SetX(value);
        // Colours repeat: with three of them, step 4 gets index 3 % 3 = 0, the first again.
        step.SetColor(_stepColors[(k - 1) % _stepColors.size()]);
        if (k == amount) step.DisableVisual();
        // Rounding to one decimal keeps float errors from piling up: from 1 by 0.1, step 4 gets
        // 1.3. A _comboStep with finer decimals would not be kept exactly.
        value = static_cast<float>(engine::Math::Round(value + _comboStep, 1));
    }
    // The bottom is as long as the visible steps, one fewer than the amount.
    if (animate) engine::Tweens::Scale(*_bottom, {1, 1, amount - 1}, 0.5f).LinkTo(this);
}

void StairsEndGameController::Inject(engine::Injector& in) {
    EndGameControllerOf::Inject(in);
    in(captureController, playerVehicleController);
}

void StairsEndGameController::Run() {
    engine::Log::Info("Run Stairs End Game");
    virtualCameraController->SetActive(view->vCam());
    playerVehicleController->Disassemble();
    // A copy, because LeaveBottomCharacter erases from it while the full list is needed again for
    // the final dance.
    _tower = captureController->characters;
    // The last of them may have been lost in the moment between the finish line and this.
    if (_tower.empty()) return hub->Get<GCSgnl::EndGameSignals::Complete>().Dispatch();

    engine::Sequence lastJump;
    // The start delay grows with the index, so the last jump created is also the last to end, and
    // its completion means that the tower stands.
    for (int i = 0; i < std::ssize(_tower); ++i) lastJump = JumpOntoTower(_tower[i], i);
    lastJump.OnComplete([this] { OnTowerBuilt(); });

    engine::Contacts::TriggerEnter(view->playerFinishView().object()).Subscribe([this](engine::Collider* other) {
        const auto* step = other->GetComponentInParent<StairMultiplier>();
        // Each touch of a step's face leaves one more behind; once the last is down the tower has stopped.
        if (!step || other != step->frontSensor() || _tower.empty()) return;
        LeaveBottomCharacter();
    });
    hub->Get<GCSgnl::EndGameSignals::TouchMultiplier>().On([this](EndGameMultiplier* step) {
        // Counts the steps touched, which FixedTick turns into speed. The multiplier is replaced,
        // not added up, so the last step touched decides it.
        ++_stair;
        softCurrencyController->SetMultiplier(step->x());
    });
}

bool StairsEndGameController::IsTall() const {
    return _tower.size() > ShortTower;
}

engine::Sequence StairsEndGameController::JumpOntoTower(Character* character, int index) {
    const PlayerFinishView& base = view->playerFinishView();
    engine::Transform& body = character->transform();
    // One who was picked up at the line is still on his way into a seat.
    engine::Tweens::Kill(character);
    // From here on the character's position is local to the base, so moving the base moves the
    // whole tower.
    body.SetParent(&base.transform());
    character->SetRunning();
    character->ResetColor();
    character->sensor()->setEnabled(true);

    const auto i = static_cast<float>(index);
    const engine::Sequence jump =
        engine::Sequence::Create()
            .LinkTo(character)
            .AppendInterval(0.1f / (1 + 0.05f * i) * i)
            .AppendCallback([character] { character->SetJumpShort(); })
            .AppendInterval(0.15f)
            .AppendCallback([this] { hub->Get<GCSgnl::EndGameSignals::CharacterStand>().Dispatch(); })
            .Append(engine::Tweens::MoveLocal(body, PlaceInTower(index), 0.25f))
            .Join(engine::Tweens::Scale(body, 1, 0.15f))
            .Join(engine::Tweens::RotateLocal(body, {}, 0.25f).WithEase(engine::Ease::Linear));
    // In a tall tower the followee moves up to each character as he lands. The capture refers to
    // the Transform itself, not to the local name, so it outlasts this call.
    if (IsTall()) jump.AppendCallback([followee = base.followee, &body] { followee->setPosition(body.position()); });
    return jump.OnComplete([character] { character->SetIdle(); });
}

void StairsEndGameController::OnTowerBuilt() {
    float wait = 0.3f;
    if (IsTall()) {
        // Taller towers get a longer pan, up to 2 s. With 8 characters it takes 0.8 s and wait
        // becomes 0.9 s; as the pan itself starts 0.5 s late, the climb begins before it ends.
        const float pan = engine::Math::Clamp(static_cast<float>(_tower.size()) * 0.1f, 0.3f, 2.0f);
        engine::Tweens::MoveLocalY(*view->playerFinishView().followee, 0, pan).WithDelay(0.5f);
        wait = pan + 0.1f;
    }
    engine::Tweens::DelayedCall(wait, [this] { StartClimb(); }).LinkTo(level());
}

void StairsEndGameController::StartClimb() {
    view->Create(captureController->count(), true);
    for (Character* character : _tower) character->SetRunning();
    // The characters already run in place for a moment; until the flag is set FixedTick does
    // nothing.
    engine::Tweens::DelayedCall(0.1f, [this] { _enabled = true; }).LinkTo(level());
}

void StairsEndGameController::FixedTick() {
    if (!_enabled) return;
    // With a default speed of 10, for example, 4 steps give 12.6, and from the 16th on the cap of
    // 20 applies.
    const float speed =
        std::min(VehicleSettings::def()->defaultSpeed + SpeedPerStep * static_cast<float>(_stair), TopSpeed);
    const PlayerFinishView& base = view->playerFinishView();
    // Moves the base only forward; the gain in height comes from LeaveBottomCharacter.
    base.rigidbody()->MovePosition(base.transform().position() +
                                   base.transform().forward() * (speed * engine::Time::fixedDeltaTime()));
}

// Takes the lowest character out of the tower and lifts the base to the next one, or ends the game
// if there is none. The caller must make sure that _tower isn't empty.
void StairsEndGameController::LeaveBottomCharacter() {
    const PlayerFinishView& base = view->playerFinishView();
    Character* left = _tower.front();
    _tower.erase(_tower.begin());
    left->SetIdle();
    // Must happen before the base moves, or the one left behind would be carried along.
    left->transform().SetParent(base.transform().parent());

    if (!_tower.empty()) {
        base.transform().setPosition(_tower.front()->transform().position());
        // Moving the base shifted its children too, so they are placed anew. In a tower of three
        // the base rises by 1.5 and the two who remain get 0 and 1.5, the same height in the world
        // as before.
        for (int i = 0; i < std::ssize(_tower); ++i) _tower[i]->transform().setLocalPosition(PlaceInTower(i));
        return;
    }
    base.rigidbody()->setVelocity({});
    base.rigidbody()->setKinematic(true);
    _enabled = false;
    // _tower is empty by now, so the dancers come from the full list, including those left on the
    // steps.
    for (Character* character : captureController->characters) character->SetDance();
    hub->Get<GCSgnl::EndGameSignals::Complete>().Dispatch();
}

}  // namespace rollcall
