#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "framework/windows/GlassUIWindow.h"

namespace rollcall {

// The base of the win and fail windows.
class LevelEndWindow : public GlassUIWindow, public ILevelEndWindow, public engine::IPointerClickHandler {
public:
    void Describe(engine::Fields& f) override;
    void Init() override;
    void OnPointerClick(const engine::PointerEventData& pointer) override;

    engine::Text* txtTitle() const { return _txtTitle; }
    engine::Text* txtSubtitle() const { return _txtSubtitle; }

    // Whether a tap anywhere on the window asks to move on, once it has faded in.
    bool allowOnClick = true;

protected:
    void OnDestroy() override;

private:
    engine::Text* _txtTitle = nullptr;
    engine::Text* _txtSubtitle = nullptr;
};

// The plain win window: a tap anywhere goes on.
class LevelWinWindow : public LevelEndWindow {
public:
    void Describe(engine::Fields& f) override;
    std::string id() const override;

    engine::RectTransform* tapToContinue() const { return _tapToContinue; }

private:
    void ShowContent(engine::Sequence) override {}

    engine::RectTransform* _tapToContinue = nullptr;
};

}  // namespace rollcall
