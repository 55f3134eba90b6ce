#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace rollcall::view {

struct Cell {
    std::string label;
    engine::Bitmap picture;
};

// The cells in rows, each above its label. With 0 columns, as many as fit on a large screen.
engine::Bitmap ContactSheet(const std::vector<Cell>& cells, int columns);

}  // namespace rollcall::view
