/*
 * Keeps the player's vehicles as lists of ids and a map of progress, each of them optional.
 * Questions go through Holds, which takes an absent list for an empty one, while most writes go
 * through Made, which creates the collection first. A write that changes something ends with
 * DispatchChange, so the record has to be complete by then.
 */
#include "gameplay/ladder/VehiclesSaveData.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace rollcall {
namespace {

bool Holds(const std::optional<std::vector<std::string>>& ids, const std::string& id) {
    return ids && std::ranges::find(*ids, id) != ids->end();
}

// Returns a reference into the optional, so callers change the stored collection in place.
template <class T>
T& Made(std::optional<T>& collection) {
    return collection ? *collection : collection.emplace();
}

}  // namespace

void VehiclesRecord::Describe(engine::Fields& f) {
    f("_selectedVehicles", _selectedVehicles)("_boughtVehicles", _boughtVehicles);
    f("_giftOpenedVehicles", _giftOpenedVehicles)("_giftRVEarnedProgress", _giftRVEarnedProgress);
    f("_newVehicles", _newVehicles);
}

bool VehiclesRecord::IsSelected(const std::string& vehicleId) const {
    return Holds(_selectedVehicles, vehicleId);
}

void VehiclesRecord::SetSelected(const std::string& oldVehicleId, const std::string& newVehicleId) {
    // Made runs first, so the next line may dereference the list even if nothing was selected
    // before. From a and b, replacing a with c leaves b and c; the same id given twice stays
    // selected once.
    std::erase(Made(_selectedVehicles), oldVehicleId);
    if (!IsSelected(newVehicleId)) _selectedVehicles->push_back(newVehicleId);
    DispatchChange();
}

bool VehiclesRecord::IsBought(const std::string& vehicleId) const {
    return Holds(_boughtVehicles, vehicleId);
}

void VehiclesRecord::SetBought(const std::string& vehicleId) {
    // Appends without looking for the id, unlike SetNewVehicle; IsBought answers the same for one
    // entry or several.
    Made(_boughtVehicles).push_back(vehicleId);
    DispatchChange();
}

bool VehiclesRecord::IsGiftDummyOpened(const std::string& vehicleId) const {
    return Holds(_giftOpenedVehicles, vehicleId);
}

void VehiclesRecord::SetGiftDummyOpened(const std::string& vehicleId) {
    Made(_giftOpenedVehicles).push_back(vehicleId);
    DispatchChange();
}

float VehiclesRecord::GetGiftRVEarnedProgress(const std::string& vehicleId) const {
    // Zero both before the first write of any progress and for an id without an entry.
    return _giftRVEarnedProgress && _giftRVEarnedProgress->contains(vehicleId) ? _giftRVEarnedProgress->at(vehicleId)
                                                                               : 0;
}

void VehiclesRecord::SetGiftRVEarnedProgress(const std::string& vehicleId, float progress) {
    Made(_giftRVEarnedProgress)[vehicleId] = progress;
    DispatchChange();
}

bool VehiclesRecord::IsNewVehicle(const std::string& vehicleId) const {
    return Holds(_newVehicles, vehicleId);
}

void VehiclesRecord::SetNewVehicle(const std::string& vehicleId) {
    // An id already marked is neither stored twice nor announced as a change.
    if (IsNewVehicle(vehicleId)) return;
    Made(_newVehicles).push_back(vehicleId);
    DispatchChange();
}

void VehiclesRecord::RemoveNewVehicle(const std::string& vehicleId) {
    // Without a list there is nothing to remove, and none is created just for that.
    if (!_newVehicles) return;
    std::erase(*_newVehicles, vehicleId);
    DispatchChange();
}

void VehiclesRecord::ClearNewVehicles() {
    if (!_newVehicles) return;
    // The list stays present but empty, which IsHasAnyNewVehicle takes for no new vehicle.
    _newVehicles->clear();
    DispatchChange();
}

}  // namespace rollcall

// The header declares both of these extern, so code that uses them links only because they are
// instantiated here.
template engine::Json engine::ToJson(const rollcall::VehiclesRecord&);
template void engine::FromJson(rollcall::VehiclesRecord&, const engine::Json&, std::string_view);
