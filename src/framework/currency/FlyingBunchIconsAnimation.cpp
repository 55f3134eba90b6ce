/*
 * Spawns a bunch of icons at one point, bursts them outwards and then flies each to a common end,
 * reporting progress through the bunch's model. Areas register with the presenter under an id and
 * supply the template, parent and ranges. Spawn fills a model and hands it to the controller,
 * whose tweens keep using it after the call has returned. The result of a rewarded video is reset
 * here too.
 */
#include "framework/currency/FlyingBunchIconsAnimation.h"

#include "engine/assets/AssetRef.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/base/Presenter.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/levels/Level.h"
#include "signals/TheSignal.h"
#include "tools/math/VectorExtensions.h"

namespace rollcall {

using Model = FlyingBunchIconsAnimationModel;

// The bursts all last 0.2 seconds and start 0.005 apart, so the last item is also the last to
// finish and can start the flight for all. With 10 items that is after 0.245 seconds.
void FlyingBunchIconsAnimationController::Animate(Model* model) {
    engine::Tween lastBurst;
    for (size_t i = 0; i < model->items.size(); ++i) {
        const float radius = VectorExtensions::RandomXY(model->area->radiusMinMax());
        const float angle = engine::Random::Range(0.0f, 2 * engine::Math::Pi);
        const engine::Vec3 outwards = engine::Vec3(std::cos(angle), std::sin(angle), 0) * radius;
        lastBurst = engine::Tweens::MoveLocal(model->items[i]->transform(), outwards, 0.2f)
                        .Relative()
                        .WithDelay(0.005f * static_cast<float>(i));
    }
    lastBurst.OnComplete([model] { Fly(model); });
}

void FlyingBunchIconsAnimationController::Fly(Model* model) {
    // Flights have random durations and end in any order, so a count decides which is the last. It
    // is shared because the callbacks outlive this call.
    const auto underWay = std::make_shared<size_t>(model->items.size());
    for (size_t i = 0; i < model->items.size(); ++i) {
        engine::SceneObject* item = model->items[i];
        const float seconds = VectorExtensions::RandomXY(model->area->durationMinMax());
        engine::Tweens::Move(item->transform(), model->end, seconds)
            .WithDelay(0.01f * static_cast<float>(i))
            .OnComplete([=] {
                // Sent before the item is destroyed, so listeners can still use it. Its pointer
                // stays in model->items and must not be followed later.
                model->DispatchChange(Model::ItemComplete);
                engine::Destroy(item);
                if (--*underWay == 0) model->DispatchChange(Model::Complete);
            });
    }
}

void FlyingBunchIconsAnimationPresenter::Inject(engine::Injector& in) {
    Presenter::Inject(in);
    in(controller);
}

// On a duplicate id the first area stays registered.
void FlyingBunchIconsAnimationPresenter::AddArea(FlyingBunchIconsAnimationArea* area) {
    if (!_areas.emplace(area->id(), area).second)
        engine::Log::Error("There is already an area for flying icons called {}.", area->id());
}

void FlyingBunchIconsAnimationPresenter::RemoveArea(const FlyingBunchIconsAnimationArea* area) {
    // Compares the pointers because a refused duplicate has the same id, and removing it must not
    // drop the registered area.
    if (GetArea(area->id()) == area) _areas.erase(area->id());
}

FlyingBunchIconsAnimationArea* FlyingBunchIconsAnimationPresenter::GetArea(const std::string& id) const {
    const auto found = _areas.find(id);
    return found == _areas.end() ? nullptr : found->second;
}

Model* FlyingBunchIconsAnimationPresenter::Spawn(const std::string& id, int amount, engine::Vec3 start,
                                                 engine::Vec3 end) {
    // The scene holds the model, so the plain pointers kept by the tweens and the caller stay
    // valid.
    Model* model = level()->scene().Own(std::make_shared<Model>());
    model->area = GetArea(id);
    model->amount = amount;
    model->start = start;
    model->end = end;
    if (!model->area) {
        engine::Log::Error("There is no area for flying icons called {}.", id);
        // Delayed because the caller can only listen once it has the returned model.
        engine::Tweens::DelayedCall(0.1f, [model] { model->DispatchChange(Model::Complete); }).LinkTo(level());
        return model;
    }
    for (int i = 0; i < amount; ++i) {
        model->items.push_back(engine::Instantiate(model->area->itemTemplate(), &model->area->transform()));
        model->items.back()->transform().setPosition(start);
    }
    controller->Animate(model);
    return model;
}

// Drops every listener, so call it before adding those for the next video. The log handler goes as
// well and is added again, which leaves exactly one. It reads the fields when the video closes,
// not now.
void RVResultModel::Reset() {
    isEarn = false;
    earnAmount = -1;
    for (TheSignal<>* signal : {&onOpen, &onEarn, &onFail, &onClose}) signal->OffAll();
    onClose.On([this] { engine::Log::Info("RV closed. Earn: {}. Amount: {}", isEarn ? "True" : "False", earnAmount); });
}

}  // namespace rollcall
