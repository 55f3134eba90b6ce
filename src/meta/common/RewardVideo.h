#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace rollcall {

// Offers the video at an ad position. Once it is watched, and unless `owner` is gone by then, reports the paid video
// and runs `reward`.
void WatchVideo(const engine::Component& owner, const std::string& position, std::function<void()> reward);

}  // namespace rollcall
