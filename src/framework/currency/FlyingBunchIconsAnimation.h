#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/base/Controllers.h"
#include "framework/base/CoreModel.h"
#include "framework/base/Presenter.h"
#include "framework/levels/QJLevelFacade.h"
#include "signals/TheSignal.h"

namespace engine {
class Injector;
class SceneObject;
}  // namespace engine

namespace rollcall {

class FlyingBunchIconsAnimationArea;

// One bunch of icons on its way. It lasts as long as the scene, and tells of its progress on onChange.
class FlyingBunchIconsAnimationModel : public CoreModel {
public:
    static constexpr unsigned Complete = 1;
    static constexpr unsigned ItemComplete = 2;

    FlyingBunchIconsAnimationArea* area = nullptr;
    int amount = 0;
    engine::Vec3 start, end;
    std::vector<engine::SceneObject*> items;
};

// Bursts a bunch's icons out of their start and flies them to their end.
class FlyingBunchIconsAnimationController : public CoreController {
public:
    void Animate(FlyingBunchIconsAnimationModel* model);

private:
    static void Fly(FlyingBunchIconsAnimationModel* model);
};

// Knows the areas in which bunches can fly, and starts them.
class FlyingBunchIconsAnimationPresenter : public Presenter<> {
public:
    void Inject(engine::Injector& in) override;

    void AddArea(FlyingBunchIconsAnimationArea* area);
    void RemoveArea(const FlyingBunchIconsAnimationArea* area);
    FlyingBunchIconsAnimationArea* GetArea(const std::string& id) const;
    // For an unknown area it logs an error, and the model still reports Complete in a later frame.
    FlyingBunchIconsAnimationModel* Spawn(const std::string& id, int amount, engine::Vec3 start, engine::Vec3 end);

    FlyingBunchIconsAnimationController* controller = nullptr;

private:
    std::map<std::string, FlyingBunchIconsAnimationArea*> _areas;
};

// The result of one rewarded video, as an ad runner reports it.
class RVResultModel : public CoreModel {
public:
    void Reset();

    TheSignal<> onOpen, onEarn, onFail, onClose;
    bool isEarn = false;
    int earnAmount = -1;
};

}  // namespace rollcall
