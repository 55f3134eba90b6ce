#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/inject/Injector.h"
#include "engine/inject/Phases.h"
#include "engine/scene/Component.h"
#include "finale/EndGame.h"
#include "finale/EndGameMultiplier.h"
#include "framework/controls/SlideControl.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/currency/SoftCurrencyPresenter.h"
#include "framework/themes/LevelThemeController.h"
#include "gameplay/GCSgnl.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"

namespace engine {
class Fields;
class Material;
class Transform;
}  // namespace engine

namespace rollcall {

class Barrier;

// Items of which only the first one passed pays; then all of them, barriers included, get out of the way.
class PayoutGroup : public engine::Component {
public:
    std::vector<Barrier*> barriers() const;
    std::vector<EndGameMultiplier*> multipliers() const;

protected:
    void VerifyRanges(const std::vector<engine::IVec2>& ranges) const;
    // Arms the items and gives the k-th a whole number from the k-th range, whose upper end is excluded.
    static void DealGems(SignalHub* hub, const std::vector<EndGameMultiplier*>& items,
                         const std::vector<engine::IVec2>& ranges);
    void LeaveWhenPassed(SignalHub* hub, engine::Vec3 way);
};

// An item that holds gems, and shrinks away when it is touched.
class GemsMultiplier : public EndGameMultiplier {
private:
    void AnimateTouch() override { ShrinkAway(); }
};

// A plane of mist that keeps ahead of the player, in the theme's fog colour.
struct FakeFog {
    engine::Transform* plane = nullptr;
    engine::Material* material = nullptr;
    float distance = 50;

    // Among the fields of the view that has it.
    void Describe(engine::Fields& f);
    void FadeIn(const QJTheme* theme) const;
    void Follow(engine::Vec3 player, float finishZ) const;
};

// An end game in the air, whose items pay gems.
template <class TView>
class FlightEndGameController : public EndGameControllerOf<TView>, public engine::ITickable {
public:
    void Inject(engine::Injector& in) override {
        EndGameControllerOf<TView>::Inject(in);
        in(softCurrencyPresenter).optional(levelThemeController);
    }
    void Tick() override {
        this->view->fakeFog.Follow(this->levelFacade->playerView()->transform().position(),
                                   this->view->transform().position().z);
    }

    SoftCurrencyPresenter* softCurrencyPresenter = nullptr;
    LevelThemeController* levelThemeController = nullptr;

protected:
    virtual int Payout(const EndGameMultiplier& item) const { return static_cast<int>(item.x()); }

    void Fly(Axis2D steering) {
        this->Drive(steering);
        this->hub->template Get<GCSgnl::EndGameSignals::TouchMultiplier>().On([this](const EndGameMultiplier* item) {
            const int gems = Payout(*item);
            this->softCurrencyController->Collect(gems);
            softCurrencyPresenter->SpawnIcons(item->transform().position(), gems, 0.1f);
        });
        this->EndWithLastCharacter();
        this->view->fakeFog.FadeIn(levelThemeController ? levelThemeController->theme() : nullptr);
        this->FilmPlayer(this->view->vCam());
    }
};

}  // namespace rollcall
