#pragma once

#include "engine/core/Math.h"
#include "engine/inject/MemoryPool.h"
#include "engine/inject/Phases.h"
#include "framework/base/Controllers.h"
#include "framework/currency/SoftCurrency3D.h"
#include "framework/levels/QJLevelFacade.h"

namespace engine {
class Injector;
}  // namespace engine

namespace rollcall {

class SoftCurrencyController;
class SoftCurrencyDisplay;
class SoftCurrencyFlyIconView;
class WindowContainer;

// Keeps the gem counters in step, puts picked-up gems away and flies their icons.
class SoftCurrencyPresenter : public ControllerInternal<>, public engine::IInitializable {
public:
    void Inject(engine::Injector& in) override;
    void Initialize() override;

    void AddDisplay(SoftCurrencyDisplay* display);
    // To the counter of collected gems; each starts up to one `radius` further out than the one before.
    void SpawnIcons(engine::Vec3 worldPosition, int amount = 1, float radius = 0);

    SoftCurrencyController* controller = nullptr;
    engine::MemoryPool<SoftCurrencyFlyIconView>* flyIconPool = nullptr;
    engine::MemoryPool<SoftCurrency3D>* pool3D = nullptr;
    WindowContainer* windowContainer = nullptr;

private:
    void OnPick(SoftCurrency3D* gem, ISoftCurrencyPicker* picker);

    SoftCurrencyDisplay* _collectedDisplay = nullptr;
};

}  // namespace rollcall
