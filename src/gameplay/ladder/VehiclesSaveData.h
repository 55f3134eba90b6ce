#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/SaveProperty.h"

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

// The player's vehicles, by id. Every change is saved at once.
class VehiclesRecord : public SaveData<VehiclesRecord> {
public:
    void Describe(engine::Fields& f);

    bool IsSelected(const std::string& vehicleId) const;
    void SetSelected(const std::string& oldVehicleId, const std::string& newVehicleId);
    bool IsBought(const std::string& vehicleId) const;
    void SetBought(const std::string& vehicleId);

    bool IsGiftDummyOpened(const std::string& vehicleId) const;
    void SetGiftDummyOpened(const std::string& vehicleId);
    float GetGiftRVEarnedProgress(const std::string& vehicleId) const;
    void SetGiftRVEarnedProgress(const std::string& vehicleId, float progress);

    bool IsHasAnyNewVehicle() const { return _newVehicles && !_newVehicles->empty(); }
    bool IsNewVehicle(const std::string& vehicleId) const;
    void SetNewVehicle(const std::string& vehicleId);
    void RemoveNewVehicle(const std::string& vehicleId);
    void ClearNewVehicles();

private:
    // Each is absent from the save until its first write.
    using Ids = std::optional<std::vector<std::string>>;
    Ids _selectedVehicles;
    Ids _boughtVehicles;
    Ids _giftOpenedVehicles;
    std::optional<std::map<std::string, float>> _giftRVEarnedProgress;
    Ids _newVehicles;
};

class VehiclesSaveData : public SavePropertyData<VehiclesRecord> {
public:
    using SaveData = VehiclesRecord;
    std::string key() const override { return "VehiclesSaveData"; }
};

}  // namespace rollcall

// Written and read by VehiclesSaveData.cpp alone, so that whatever keeps the record needs only this header.
extern template engine::Json engine::ToJson(const rollcall::VehiclesRecord&);
extern template void engine::FromJson(rollcall::VehiclesRecord&, const engine::Json&, std::string_view);
