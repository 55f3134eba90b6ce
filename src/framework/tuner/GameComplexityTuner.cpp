/*
 * Rates the player with a saved bias and fits the level to it. During play, winning averages the
 * bias with the share of points that the registered watchers report, and failing cuts it by a set
 * fraction. When a level is constructed, the bias is turned into a rank, which is handed to the
 * ranked objects in that level. The two controllers share nothing but the saved property.
 */
#include "framework/tuner/GameComplexityTuner.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/QJSgnl.h"
#include "framework/save/SaveProperties.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/tuner/TunerComponents.h"

namespace rollcall {
namespace {

constexpr int BiasDecimals = 3;

float Rounded(float bias) {
    return static_cast<float>(engine::Math::Round(bias, BiasDecimals));
}

float ClampedBias(GameComplexityTunerBiasSaveProperty& saved) {
    // Clamped on reading as well as on writing, so a saved value outside the range still finds a
    // rank.
    return std::clamp(saved.value(), 0.0f, 1.0f);
}

UserRank RankFor(float bias) {
    for (const auto& entry : GameCoreSettings::def()->gameComplexityTuner.rankToBias) {
        // The first match in authored order wins, even if a later entry has a closer limit.
        if (entry.maxBias >= bias) return entry.rank;
    }
    throw engine::ContentError(fmt::format("Smth wrong with rankToBias. Bias: {}", bias));
}

}  // namespace

void GameComplexityTunerCalculateController::Inject(engine::Injector& in) {
    InSceneController::Inject(in);
    in(biasSaveProperty);
}

void GameComplexityTunerCalculateController::Construct() {
    hub->Get<QJSgnl::LevelSignals::Win>().On([this] { OnWin(); });
    hub->Get<QJSgnl::LevelSignals::Fail>().On([this] { OnFail(); });
}

float GameComplexityTunerCalculateController::bias() const {
    return ClampedBias(*biasSaveProperty);
}

// Points are summed before dividing, so a watcher with more possible points weighs more: 3 of 4
// and 0 of 1 give 0.6, not the average of 0.75 and 0.
void GameComplexityTunerCalculateController::OnWin() {
    float scored = 0;
    float possible = 0;
    for (IWatcherGameComplexityTuner* watcher : _watchers) {
        const auto points = watcher->GetPoints();
        scored += points.scored;
        possible += points.possible;
    }
    // A level with nothing to score says nothing about the player.
    if (possible <= 0) return;

    const float levelBias = scored / possible;
    const float oldBias = bias();
    // A level bias of 0.6 and an old bias of 0.8 give 0.7.
    SetBias((levelBias + oldBias) / 2);
    engine::Log::Info(
        "<b>[GCT Calculate]</b> Win. Level Bias: <color=#61BBFF>{}</color>; Bias: <color=#FFDC4C>{} -> {}</color>",
        Rounded(levelBias), oldBias, bias());
}

void GameComplexityTunerCalculateController::OnFail() {
    const float oldBias = bias();
    SetBias((1 - GameCoreSettings::def()->gameComplexityTuner.levelFailReduction) * oldBias);
    engine::Log::Info("<b>[GCT Calculate]</b> Fail. Bias: <color=#FF3963>{} -> {}</color>", oldBias, bias());
}

void GameComplexityTunerCalculateController::SetBias(float value) {
    biasSaveProperty->setValue(Rounded(std::clamp(value, 0.0f, 1.0f)));
}

void GameComplexityTunerActivateController::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(biasSaveProperty);
}

// The rank is worked out once here, so a win or fail later in this level doesn't change which
// objects are on.
void GameComplexityTunerActivateController::Construct() {
    const float bias = ClampedBias(*biasSaveProperty);
    const UserRank rank = RankFor(bias);
    engine::Log::Info(
        "<b>[GCT LevelAdjust]</b> User Rank: <color=#FFC61A>{}({})</color>; Bias: <color=#61BBFF>{}</color>",
        engine::ToJson(rank).string(), static_cast<int>(rank), bias);

    // Inactive objects are included, since Apply() may have to switch them on.
    for (auto* ranked :
         level()->GetComponentsInChildren<SceneObjectActivatorByUserRankGCT>(engine::Inactive::Include)) {
        ranked->Apply(rank);
    }
}

}  // namespace rollcall
