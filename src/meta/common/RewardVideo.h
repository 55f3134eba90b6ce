#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace rollcall {

// Offers the video at an ad position. Once it is watched, reports it and runs `reward`, unless `owner` is gone by then.
void WatchVideo(const engine::Component& owner, const std::string& position, std::function<void()> reward);

}  // namespace rollcall
