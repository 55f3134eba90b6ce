/*
 * Connects picked gems and the balance to what the player sees. A pick removes the gem and may
 * send icons to the display of collected gems, while each change of the balance refreshes the
 * registered displays. Both pools are optional: without pool3D gems are merely deactivated, and
 * without flyIconPool no icons fly.
 */
#include "framework/currency/SoftCurrencyPresenter.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/currency/SoftCurrencyController.h"
#include "framework/currency/SoftCurrencyViews.h"
#include "framework/windows/Containers.h"
#include "signals/SignalHub.h"
#include "tools/scene/TransformExtensions.h"

namespace rollcall {

void SoftCurrencyPresenter::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(controller, windowContainer).optional(flyIconPool, pool3D);
}

void SoftCurrencyPresenter::Initialize() {
    hub->Get<QJSgnl::SoftCurrencySignals::Pick>().On(this, &SoftCurrencyPresenter::OnPick);
}

void SoftCurrencyPresenter::OnPick(SoftCurrency3D* gem, ISoftCurrencyPicker* picker) {
    if (pool3D && gem->returnToPoolOnPickUp) {
        pool3D->Despawn(gem);
    } else {
        gem->object().SetActive(false);
    }
    if (picker->useSoftCurrencyAmountDisplay()) SpawnIcons(gem->transform().position());
}

// The latest display of the Collected type becomes the target of the icons. It shows
// collectedDuringLevel, so its figure doesn't fall to 0 at the payout.
void SoftCurrencyPresenter::AddDisplay(SoftCurrencyDisplay* display) {
    const bool showsCollected = display->type() == SoftCurrencyDisplayType::Collected;
    if (showsCollected) _collectedDisplay = display;
    const auto amount = [this, showsCollected] {
        return showsCollected ? controller->collectedDuringLevel() : controller->total();
    };
    display->SetAmount(amount());
    // The handler holds its own copy of amount, which is local to this call. It is dropped once
    // the display is destroyed.
    controller->onChange.On([=] { display->SetAmount(amount(), true); })
        .OffWhen([display] { return display->isDestroyed(); }, false);
}

void SoftCurrencyPresenter::SpawnIcons(engine::Vec3 worldPosition, int amount, float radius) {
    // The display may have been destroyed since it was added, so a null check alone wouldn't do.
    if (!flyIconPool || !engine::IsAlive(_collectedDisplay)) return;
    for (int i = 0; i < amount; ++i) {
        SoftCurrencyFlyIconView* icon = flyIconPool->Spawn();
        icon->transform().SetParent(&windowContainer->transform());
        TransformExtensions::ResetScale(icon->transform());
        const engine::Vec3 scatter{engine::Random::Range(-radius, radius), engine::Random::Range(-radius, radius), 0};
        // The scatter grows with the index: the first icon starts exactly at the position, and the
        // third up to twice the radius away on each axis. Each icon stays out of the pool until
        // Fly runs the callback.
        icon->Fly(*_collectedDisplay, worldPosition + scatter * static_cast<float>(i),
                  [this, icon] { flyIconPool->Despawn(icon); });
    }
}

}  // namespace rollcall
