#pragma once

#include <string_view>

namespace engine {
class Fields;
}  // namespace engine

namespace rollcall {

enum class BalanceFormula {
    Exponent,
    Multiply,
    Plus,
    Minus,
    PercentPlus,
    PercentMinus,
    PercentPlusPrev,
    PercentMinusPrev
};
constexpr std::string_view EnumNames(BalanceFormula) {
    return "Exponent Multiply Plus Minus PercentPlus PercentMinus PercentPlusPrev PercentMinusPrev";
}

namespace BalanceValueCalculator {

// Grows a value level by level. Level 0 is worth 0.
double Calculate(BalanceFormula formula, double baseValue, int baseLevel, int targetLevel, double stepValue);

}  // namespace BalanceValueCalculator

// A value for each level, counted from 1.
struct UpgradePropertyConfig {
    double start = 0;
    double step = 0;
    BalanceFormula formula = BalanceFormula::Exponent;

    void Describe(engine::Fields& f);
    double Calculate(int level) const { return BalanceValueCalculator::Calculate(formula, start, 1, level, step); }
};

}  // namespace rollcall
