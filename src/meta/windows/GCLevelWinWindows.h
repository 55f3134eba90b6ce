#pragma once

#include "engine/assets/AssetRef.h"
#include "ui/windows/LevelEndWindow.h"

namespace rollcall {

class GCGameConfigs;
class GiftDummyController;
class GiftWindow;
class ILevelWinUISfxPlay;
class LevelNumSaveProperty;
class NewVehicleProgressController;
class NewVehicleProgressPanel;
class SoftCurrencyLevelCompletePanel;
class UIWindowFactory;

// What both win windows are: a fanfare and the gem panel, whose continue is the only way on.
class GemPanelWinWindow : public LevelEndWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    void Init() override;

    ILevelWinUISfxPlay* levelWinUISfxPlay = nullptr;

protected:
    void PlayShowSFX() override;
    virtual void OnContinue() { onClick.Dispatch(); }

    SoftCurrencyLevelCompletePanel* _softCurrencyPanel = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// After a normal level: the way to the next vehicle, the gift box if there is one, and the gems.
class GCLevelWinWindow : public GemPanelWinWindow {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override { return "Win"; }
    void Init() override;

    NewVehicleProgressController* newVehicleProgressController = nullptr;
    GiftDummyController* giftDummyController = nullptr;
    UIWindowFactory* factory = nullptr;
    GCGameConfigs* gameConfigs = nullptr;
    LevelNumSaveProperty* levelNumSaveProperty = nullptr;

private:
    void ShowContent(engine::Sequence sequence) override;
    void OnContinue() override;
    void ShowContentWithGiftDialog(GiftWindow* gift);

    NewVehicleProgressPanel* _newVehicleProgressPanel = nullptr;
    engine::AssetRef _giftWindowTemplateDialog;
    engine::AssetRef _giftWindowTemplateFullscreen;

    bool _continued = false;
};

// After a bonus level: only the gems.
class GCBonusLevelWinWindow : public GemPanelWinWindow {
public:
    std::string id() const override { return "LevelBonusWin"; }

private:
    void ShowContent(engine::Sequence sequence) override;
};

}  // namespace rollcall
