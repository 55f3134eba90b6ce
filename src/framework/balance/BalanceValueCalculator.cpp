/*
 * Works out what a balance value is worth at a given level. Calculate settles the simple levels
 * first and then applies the chosen formula, either directly or by repeating a step.
 * UpgradePropertyConfig feeds it with a start, a step and a formula read from its fields.
 */
#include "framework/balance/BalanceValueCalculator.h"

#include "engine/assets/Fields.h"

namespace rollcall {
namespace {

template <class Step>
double Repeated(double value, int times, const Step& step) {
    // Stops early once the value is infinite or not a number, as no later step could make it
    // finite again.
    for (; times > 0 && std::isfinite(value); --times) value = step(value);
    return value;
}

}  // namespace

double BalanceValueCalculator::Calculate(BalanceFormula formula, double baseValue, int baseLevel, int targetLevel,
                                         double stepValue) {
    // Must come before the next check, which would give level 0 the base value.
    if (targetLevel == 0) return 0;
    if (baseLevel >= targetLevel) return baseValue;
    const int n = targetLevel - baseLevel;
    const double share = stepValue / 100;
    switch (formula) {
        // From base level 1, a base of 10 and a step of 2 give 10 * 2^3 = 80 at level 4.
        case BalanceFormula::Exponent: return baseValue * std::pow(stepValue, targetLevel - 1);
        case BalanceFormula::Multiply: return Repeated(baseValue, n, [=](double v) { return v * stepValue; });
        case BalanceFormula::Plus: return baseValue + (targetLevel - 1) * stepValue;
        case BalanceFormula::Minus: return baseValue - (targetLevel - 1) * stepValue;
        case BalanceFormula::PercentPlus:
            // The share is always of the base: 100 with a step of 10 goes to 110, then 120.
            return Repeated(baseValue, n, [=](double v) { return v + share * baseValue; });
        case BalanceFormula::PercentMinus:
            return Repeated(baseValue, n, [=](double v) { return v - share * baseValue; });
        // The share is of the previous value, so it compounds: 100 goes to 110, then 121.
        case BalanceFormula::PercentPlusPrev: return Repeated(baseValue, n, [=](double v) { return v * (1 + share); });
        case BalanceFormula::PercentMinusPrev: return Repeated(baseValue, n, [=](double v) { return v * (1 - share); });
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    throw std::out_of_range("formula");
}

void UpgradePropertyConfig::Describe(engine::Fields& f) {
    f("start", start)("step", step).required("formula", formula);
}

}  // namespace rollcall
