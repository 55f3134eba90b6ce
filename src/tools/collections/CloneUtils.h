#pragma once

#include "engine/assets/Fields.h"

namespace rollcall::CloneUtils {

// A deep copy of the described fields alone, made by way of JSON. An empty optional gives an empty one.
template <class T>
T CloneJson(const T& source) {
    T copy{};
    engine::FromJson(copy, engine::ToJson(source), "clone");
    return copy;
}

}  // namespace rollcall::CloneUtils
