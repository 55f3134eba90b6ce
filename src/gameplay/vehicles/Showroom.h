#pragma once

namespace rollcall {

class VehicleDummy;

// Vehicles that are only looked at.
namespace Showroom {

// Fills the first seats of a live copy with bare stick-men, posed and coloured as passengers would be. They are no
// characters, so the seats still count as free.
void FillSeats(const VehicleDummy& vehicle, int count);

}  // namespace Showroom
}  // namespace rollcall
