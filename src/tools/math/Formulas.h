#pragma once

#include <chrono>
#include <string>

#include "engine/core/Math.h"

namespace rollcall {

namespace SiSysUtils {

constexpr float ConvertKmHtoMS(float kmH) {
    return kmH * 0.2777777f;
}
constexpr float ConvertMStoKmH(float ms) {
    return ms * 3.6f;
}

}  // namespace SiSysUtils

namespace VehicleUtils {

constexpr float VehicleWheelRotPerSec(float vehicleSpeed, float wheelRadius) {
    return vehicleSpeed / (2 * engine::Math::Pi * wheelRadius);
}

}  // namespace VehicleUtils

namespace TimeUtils {

// The phase, from -π/2 to π/2, at which a sine that swings between min and max passes `pos`.
float GetInverseSmoothTime(float pos, float min, float max);
// Whole minutes and seconds: "02:05".
std::string NiceTime(float timer);
// Since the start of 1970 on the same clock, whatever its time zone.
std::int64_t TotalSeconds(std::chrono::local_time<std::chrono::microseconds> dateTime);

}  // namespace TimeUtils

// The value of an upgrade at a step that counts from 1; before the first step it is 0.
namespace UpgradeFormulas {

enum class Type { Pow, Inc };

double Pow(double origin, double stepValue, int steps);
float Inc(float origin, float stepValue, int steps);
// -1 for an unknown type.
double Calculate(Type type, double origin, double stepValue, int steps);

}  // namespace UpgradeFormulas
}  // namespace rollcall
