/*
 * A window of app information that overrides both fades and closes itself on a pointer click.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

class IDataSettingsCommand;
class IPrivacyPolicyCommand;

// The app's version and its privacy pages. Its object has a CanvasGroup; a tap on `_overlay` closes it.
class GameInfoWindow : public UIWindow, public engine::IPointerClickHandler {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;
    std::string id() const override;
    void Init() override;
    void OnPointerClick(const engine::PointerEventData& pointer) override;

    using UIWindow::Hide;
    using UIWindow::Show;
    // The using lines keep UIWindow's other overloads visible, such as the Hide() without
    // arguments that OnPointerClick calls; these two declarations would otherwise hide them by
    // name.
    void Show(float delay) override;
    void Hide(float delay) override;

    // Either may stay null, which hides its button.
    IPrivacyPolicyCommand* privacyPolicyCommand = nullptr;
    IDataSettingsCommand* dataSettingsCommand = nullptr;

private:
    engine::SceneObject* _overlay = nullptr;
    engine::Button* _btnPrivacyPolicy = nullptr;
    engine::Button* _btnDataSettings = nullptr;
    engine::Text* _txtAppVersion = nullptr;
    // Null until Init fetches it from this object.
    engine::CanvasGroup* _group = nullptr;
};

}  // namespace rollcall
