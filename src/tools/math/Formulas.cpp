#include "tools/math/Formulas.h"

#include <fmt/core.h>

namespace rollcall {

float TimeUtils::GetInverseSmoothTime(float pos, float min, float max) {
    return std::asin(2 * engine::Math::InverseLerp(min, max, pos) - 1);
}

std::string TimeUtils::NiceTime(float timer) {
    const float minutes = std::floor(timer / 60);
    return fmt::format("{:02.0f}:{:02.0f}", minutes, std::floor(timer - 60 * minutes));
}

std::int64_t TimeUtils::TotalSeconds(std::chrono::local_time<std::chrono::microseconds> dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

double UpgradeFormulas::Pow(double origin, double stepValue, int steps) {
    return steps <= 0 ? 0 : std::pow(stepValue, steps - 1) * origin;
}

float UpgradeFormulas::Inc(float origin, float stepValue, int steps) {
    return steps <= 0 ? 0 : origin + static_cast<float>(steps - 1) * stepValue;
}

double UpgradeFormulas::Calculate(Type type, double origin, double stepValue, int steps) {
    switch (type) {
        case Type::Pow: return Pow(origin, stepValue, steps);
        case Type::Inc: return Inc(static_cast<float>(origin), static_cast<float>(stepValue), steps);
    }
    return -1;
}

}  // namespace rollcall
