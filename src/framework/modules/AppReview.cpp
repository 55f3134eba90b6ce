/*
 * Logs a review prompt on wins at the level numbers listed in the settings. Construct compares the
 * saved number once and adds the listener only on a match.
 */
#include "framework/modules/AppReview.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"
#include "signals/SignalHub.h"

namespace rollcall {

void AppReviewController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(levelNumSaveProperty);
}

void AppReviewController::Construct() {
    const auto& shownNumbers = GameCoreSettings::def()->appReview.promptAppReviewAfterLevelEnds;
    // The settings count from 1 and the saved value from 0, so an entry of 5 matches 4. An empty
    // list matches nothing.
    if (std::ranges::none_of(shownNumbers, [this](int shown) { return shown - 1 == levelNumSaveProperty->value(); }))
        return;
    engine::Log::Info("[App Review] Waiting for level end to show App Review request.");
    hub->Get<QJSgnl::LevelSignals::Win>().On([] { engine::Log::Info("[App Review] Prompt"); });
}

}  // namespace rollcall
