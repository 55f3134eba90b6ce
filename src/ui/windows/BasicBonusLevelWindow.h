#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/canvas/Image.h"
#include "framework/bonus/BonusLevelWindow.h"

namespace rollcall {

class BonusLevelsController;
class QJGameConfigs;
class RVOfferPanel;

// Asks with an offer panel, under the picture from `_splashSprites` that belongs to the bonus level.
class BasicBonusLevelWindow : public BonusLevelWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Init() override;

    BonusLevelsController* bonusLevelsController = nullptr;
    QJGameConfigs* gameConfigs = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowContent(engine::Sequence sequence) override;
    void LoadSplash();

    RVOfferPanel* _rvOfferPanel = nullptr;
    engine::Image* _imgSplash = nullptr;
    std::vector<engine::AssetRef> _splashSprites;
};

}  // namespace rollcall
