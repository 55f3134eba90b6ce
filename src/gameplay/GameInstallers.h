#pragma once

#include <string>

#include "framework/contexts/ZelorCoreInstallers.h"
#include "framework/contexts/ZelorCoreSceneInstaller.h"
#include "gameplay/GCStr.h"

namespace engine {
class Fields;
class Injector;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

class BonusLevelsModel;
class GCGameConfigs;

// The root context: the game's switches and its level list.
class GameCorePreProjectInstaller : public ZelorCorePreProjectInstaller {
public:
    void InstallBindings() override;

private:
    void BindGameConfigs() override;
};

// The project context: what the player owns.
class GameCoreProjectInstaller : public ZelorCoreProjectInstaller {
public:
    void InstallBindings() override;

private:
    void BindSaves();
    void BindModels();
};

// The game scene's context: every controller of a run. Those that states switch are switched in the order bound here.
class GameSceneInstaller : public ZelorCoreSceneInstaller {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void InstallBindings() override;

    GCGameConfigs* gcGameConfigs = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    std::string currSceneName() const override { return GCStr::GameScene; }
    void BindSeasonStepProgressDisplayBuilder() override;
    void BindPlayer();
    void BindSwitchedFeatures();
    void SetExecutionOrders();

    engine::VirtualCamera* _startVCam = nullptr;
    engine::VirtualCamera* _bonusStartVCam = nullptr;
};

// Introduces two objects to each other.
template <class T>
class IMutualAssign {
public:
    virtual ~IMutualAssign() = default;
    virtual void MutualAssign(T* mutual) = 0;
};

namespace MutualAssignMediator {

template <class A, std::derived_from<IMutualAssign<A>> B>
requires std::derived_from<A, IMutualAssign<B>>
void Execute(A* a, B* b) {
    a->MutualAssign(b);
    b->MutualAssign(a);
}

}  // namespace MutualAssignMediator

}  // namespace rollcall
