#pragma once

#include <optional>
#include <vector>

#include "engine/inject/Context.h"
#include "engine/inject/Injector.h"
#include "framework/controls/SlideControl.h"
#include "framework/levels/LevelItem.h"
#include "gameplay/GCController.h"

namespace engine {
class Fields;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace rollcall {

class PlayerDefaultMoveAxisZController;
class PlayerEndGameMoveAxisZController;
class PlayerMoveAxisXController;
class PlayerMoveAxisYController;
class SoftCurrencyController;
class VirtualCameraController;

// The root of an end game's template. Its own object context makes the controller that runs it.
class EndGameView : public LevelItem {
public:
    void Describe(engine::Fields& f) override;
    // Pops the stretch in, piece by piece.
    void AppearAnimation();
    virtual void Run() = 0;
    engine::VirtualCamera* vCam() const { return _vCam; }

private:
    engine::VirtualCamera* _vCam = nullptr;
    std::vector<engine::Transform*> _animate;
};

template <class TController>
class EndGameViewOf : public EndGameView {
public:
    void Inject(engine::Injector& in) override {
        EndGameView::Inject(in);
        in(controller);
    }
    void Run() override { controller->Run(); }

    TController* controller = nullptr;
};

// The rules of one end game. It ends by dispatching EndGameSignals::Complete, which wins the level.
class EndGameController : public GCController {
public:
    void Inject(engine::Injector& in) override;
    virtual void Run() = 0;

    SoftCurrencyController* softCurrencyController = nullptr;
    VirtualCameraController* virtualCameraController = nullptr;
};

// An end game through which the player drives on.
class DrivenEndGameController : public EndGameController {
public:
    void Inject(engine::Injector& in) override;

    PlayerMoveAxisXController* playerMoveAxisXController = nullptr;
    PlayerMoveAxisYController* playerMoveAxisYController = nullptr;
    PlayerDefaultMoveAxisZController* playerDefaultMoveAxisZController = nullptr;
    PlayerEndGameMoveAxisZController* playerEndGameMoveAxisZController = nullptr;

protected:
    // Gives the steering back on these axes and sets off, by default as fast as the vehicle came.
    void Drive(Axis2D steering, std::optional<float> speed = {});
    // Halts, and takes the steering away on that axis.
    void Stop(Axis2D steering);
    void FilmPlayer(engine::VirtualCamera* camera);
    // In real time.
    void CompleteAfter(float seconds);
    void EndWithLastCharacter();

    static constexpr float LastLook = 1.25f;
};

// Gives a controller of either kind its view.
template <class TView, class TBase = DrivenEndGameController>
class EndGameControllerOf : public TBase {
public:
    void Inject(engine::Injector& in) override {
        TBase::Inject(in);
        in(view);
    }

    TView* view = nullptr;
};

// Beside the view and its object context: binds the view and makes the controller.
template <class TController>
class EndGameInstaller : public engine::Installer {
public:
    void InstallBindings() override {
        container().BindInstance(GetComponent<EndGameView>());
        container().template Bind<TController>().AtOnce();
    }
};

}  // namespace rollcall
