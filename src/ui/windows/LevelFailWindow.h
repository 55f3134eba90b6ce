#pragma once

#include "ui/windows/LevelEndWindow.h"

namespace rollcall {

class BonusLevelsModel;
class ILevelFailUISfxPlay;
class Level;
class LevelNumSaveProperty;
class RVOfferPanel;

// Offers to skip a lost level for a video, or to try it again. A bonus level can only be tried again.
class LevelFailWindow : public LevelEndWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;

    Level* level = nullptr;
    LevelNumSaveProperty* levelNumSaveProperty = nullptr;
    ILevelFailUISfxPlay* levelFailUISfxPlay = nullptr;
    BonusLevelsModel* bonusLevelsModel = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayShowSFX() override;
    void ShowContent(engine::Sequence sequence) override;
    bool canSkip() const;
    bool Choose();

    engine::Transform* _hintRounded = nullptr;
    RVOfferPanel* _rvOfferPanel = nullptr;
    bool _chosen = false;
};

}  // namespace rollcall
