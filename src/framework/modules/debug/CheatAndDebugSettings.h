#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Math.h"
#include "framework/settings/Settings.h"

namespace rollcall {

// Who gets the testers' tools, and how they look. The templates are named, not loaded, so players never pay for them.
class CheatAndDebugSettings final : public Settings<CheatAndDebugSettings> {
public:
    struct DeviceInfo {
        std::string name;
        std::string id;

        void Describe(engine::Fields& f);
    };

    // In panel units, of which designWidth / multScale cross the screen.
    struct CheatPanel {
        float multScale = 1.5f;
        float designWidth = 540;
        float marginTop = 50, marginBottom = 60, marginLeft = 10, marginRight = 10;
        float paddingTop = 25, paddingBottom = 5, paddingLeft = 5, paddingRight = 5;
        float scrollbarSize = 25;
        engine::AssetRef canvasTemplate;

        void Describe(engine::Fields& f);
    };

    void Describe(engine::Fields& f) override;

    // RRGGBB
    std::string customCommandsDescriptionColorHtml() const;
    bool HasDeviceId(std::string_view id) const;

    bool enable = false;
    engine::AssetRef consoleTemplate;
    engine::AssetRef runAreaTemplate;
    engine::AssetRef fpsMeterTemplate;
    engine::Color customCommandsDescriptionColor;
    bool availableOnlyOnListedDevices = true;
    std::vector<DeviceInfo> deviceInfos;
    CheatPanel cheatPanel;
};

}  // namespace rollcall
