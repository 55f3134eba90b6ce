/*
 * Binds the settings to the field names they are authored under, and answers two questions from
 * them: the description colour as hex digits, and whether a device id is listed. The nested
 * structs each describe their own fields, which the outer Describe takes in through deviceInfos
 * and cheatPanel.
 */
#include "framework/modules/debug/CheatAndDebugSettings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace rollcall {

void CheatAndDebugSettings::DeviceInfo::Describe(engine::Fields& f) {
    f("name", name).required("id", id);
}

void CheatAndDebugSettings::CheatPanel::Describe(engine::Fields& f) {
    f("multScale", multScale)("designWidth", designWidth)("scrollbarSize", scrollbarSize);
    f("marginTop", marginTop)("marginBottom", marginBottom)("marginLeft", marginLeft)("marginRight", marginRight);
    f("paddingTop", paddingTop)("paddingBottom", paddingBottom);
    f("paddingLeft", paddingLeft)("paddingRight", paddingRight);
    f.required("canvasTemplate", canvasTemplate);
}

void CheatAndDebugSettings::Describe(engine::Fields& f) {
    f("enable", enable)("availableOnlyOnListedDevices", availableOnlyOnListedDevices)("deviceInfos", deviceInfos);
    f.required("consoleTemplate", consoleTemplate).required("runAreaTemplate", runAreaTemplate);
    f.required("fpsMeterTemplate", fpsMeterTemplate).required("cheatPanel", cheatPanel);
    f("customCommandsDescriptionColor", customCommandsDescriptionColor);
}

std::string CheatAndDebugSettings::customCommandsDescriptionColorHtml() const {
    // Clamped before scaling, so that a channel out of range still prints as two digits: 0.2 gives
    // 51, printed 33, and 1.2 gives 255, printed FF.
    const auto byte = [](float channel) { return engine::Math::RoundToInt(engine::Math::Clamp01(channel) * 255); };
    const engine::Color& color = customCommandsDescriptionColor;
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// The match is exact, case included, and an empty list matches no id.
bool CheatAndDebugSettings::HasDeviceId(std::string_view id) const {
    return std::ranges::any_of(deviceInfos, [id](const DeviceInfo& device) { return device.id == id; });
}

}  // namespace rollcall
