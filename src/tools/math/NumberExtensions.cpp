#include "tools/math/NumberExtensions.h"

#include <stdexcept>

namespace rollcall {
namespace {

template <class T>
T Apply(MathOperation operation, T a, T b) {
    switch (operation) {
        case MathOperation::Add: return a + b;
        case MathOperation::Sub: return a - b;
        case MathOperation::Multiply: return a * b;
        case MathOperation::Divide:
            if (b == 0) throw std::domain_error("Division by zero");
            return a / b;
    }
    return a;
}

}  // namespace

int NumberExtensions::Repeat(int t, int length) {
    if (length <= 0) return 0;
    const int rest = t % length;
    return rest < 0 ? rest + length : rest;
}

int NumberExtensions::Repeat(int value, int length, int step) {
    if (step == 0) return 0;
    return Repeat(engine::Math::RoundToInt(std::floor(static_cast<double>(value) / step)), length);
}

int NumberExtensions::RoundToNearestInt(float num, int nearest) {
    return engine::Math::RoundToInt(RoundToNearestFloat(num, static_cast<float>(nearest)));
}

float NumberExtensions::RoundToNearestFloat(float num, float nearest) {
    return nearest == 0 ? 0 : nearest * std::nearbyint(num / nearest);
}

int MathOperations::Do(MathOperation operation, int a, int b) {
    return Apply(operation, a, b);
}

float MathOperations::Do(MathOperation operation, float a, float b) {
    return Apply(operation, a, b);
}

}  // namespace rollcall
