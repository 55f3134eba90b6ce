#pragma once

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

class StoreVehicleRow;

// The store's screen: a row of vehicles for each rung, and below them what can be done with the highlighted one.
// The rules are StoreController's, which fills it in.
class StoreWindow : public UIWindow {
public:
    static constexpr auto Id = "Store";
    static constexpr auto OpenGiftVideo = "box_qelt";
    static constexpr auto AddGemsVideo = "gift_qelt";

    // One more than the number of gem videos watched; it stops at 50.
    static float GetGemCount();
    static void SetGemCount(float count);
    // What the next gem video pays.
    static int GetGemNum();

    void Describe(engine::Fields& f) override;
    std::string id() const override { return Id; }
    void Init() override;
    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;

    void ValidateAddGemsText();

    std::vector<StoreVehicleRow*> rows;

private:
    friend class StoreController;

    void OnEnable() override;
    void OnDisable() override;

    StoreVehicleRow* _rowTemplate = nullptr;
    engine::Transform* _rowsParent = nullptr;
    engine::Text* _txtName = nullptr;
    engine::Button* _btnBack = nullptr;
    engine::Button* _btnBuy = nullptr;
    engine::Text* _txtPrice = nullptr;
    engine::Button* _btnSelect = nullptr;
    engine::Button* _btnRVOpenGift = nullptr;
    engine::Button* _btnRVAddGems = nullptr;
    engine::Text* _txtAddGemsRV = nullptr;
    engine::Transform* _flyingIconsAnimationStartPoint = nullptr;
    engine::Transform* _flyingIconsAnimationEndPoint = nullptr;

    engine::CanvasGroup* _group = nullptr;
};

}  // namespace rollcall
