#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "framework/settings/Settings.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

class VehicleDummy;

// One season of levels, named after its file, with the vehicle it unlocks and the one it gives.
class LevelsGroup : public SettingsSO {
public:
    void Describe(engine::Fields& f) override;
    void Verify() override;

    // The alternative list counts only if it is as long as the main one.
    const std::vector<engine::AssetRef>& GetLevelsRef(bool tryAlt) const {
        return tryAlt && altLevelsRef.size() == levelsRef.size() ? altLevelsRef : levelsRef;
    }
    const std::string& season() const { return name(); }
    bool loopable() const { return _loopable; }
    VehicleDummy* dummyToOpen() const { return _dummyToOpen; }
    VehicleDummy* giftDummy() const { return _giftDummy; }
    // Levels at the group's start and at its end that do not fill the gift.
    int incOpenGift() const { return _incOpenGift; }
    int decOpenGift() const { return _decOpenGift; }

    std::vector<engine::AssetRef> levelsRef;
    std::vector<engine::AssetRef> altLevelsRef;

private:
    bool _loopable = true;
    VehicleDummy* _dummyToOpen = nullptr;
    VehicleDummy* _giftDummy = nullptr;
    int _incOpenGift = 0;
    int _decOpenGift = 0;
};

}  // namespace rollcall
