/*
 * Names every event path to the engine's field visitor and checks the paths against the content.
 * Describe hands over the two groups, and each group lists its own strings. Verify turns the same
 * groups into JSON and looks up each path, so a wrong one is reported by name.
 */
#include "sound/SfxSettings.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"

namespace rollcall {

void SfxSettings::Scene::Describe(engine::Fields& f) {
    f("vehicles", vehicles)("characterCapture", characterCapture)("killAllCharacters", killAllCharacters)("gem", gem);
    f("hiwWall", hiwWall)("characterTower", characterTower)("stairTouch", stairTouch)("glassShatter", glassShatter);
    f("levelButton", levelButton)("levelGate", levelGate)("touchTrap", touchTrap)("slopeAcc", slopeAcc);
    f("confetti", confetti)("missileLaunch", missileLaunch)("missileExplosion", missileExplosion);
}

void SfxSettings::UI::Describe(engine::Fields& f) {
    f("button", button)("levelWin", levelWin)("levelFail", levelFail)("giftOpen", giftOpen)("giftShake", giftShake);
    f("upgradeLevelUp", upgradeLevelUp)("counting", counting)("multiplierTick", multiplierTick)("bgm", bgm);
}

void SfxSettings::Describe(engine::Fields& f) {
    f("scene", scene)("ui", ui);
}

// A misspelt path would otherwise show only when its sound is first due.
void SfxSettings::Verify() {
    // Walking the JSON spares this check a list of fields of its own. An empty path is passed
    // over, since a sound may be left out; the first one that names no content throws, and later
    // ones are not looked at.
    for (const engine::Json& paths : {engine::ToJson(scene), engine::ToJson(ui)}) {
        for (const engine::Json& path : paths.items()) {
            if (path.string().empty() || engine::Content::Exists(path.string())) continue;
            throw engine::ContentError(fmt::format("there is no audio event \"{}\"", path.string()));
        }
    }
}

}  // namespace rollcall
