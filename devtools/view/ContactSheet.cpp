/*
 * Lays labelled pictures out in a grid of equal cells, sized by the widest and the tallest
 * picture. The engine itself draws the labels, so one must be running, and each label changes the
 * screen size, which is not put back. For each cell the label, a backdrop and the picture go onto
 * the sheet in that order.
 */
#include "view/ContactSheet.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

namespace rollcall::view {
namespace {

using engine::Bitmap;
using engine::IVec2;
using engine::SceneObject;

constexpr engine::Color Frame{0.16f, 0.18f, 0.25f};
constexpr engine::Color32 Backdrop{205, 222, 238};
constexpr int Gap = 4;
constexpr int LabelHeight = 26;
constexpr float LabelFontSize = 17;
constexpr int WidestSheet = 2000;

Bitmap Label(const std::string& words, int width) {
    engine::Screen::setSize({width, LabelHeight});
    SceneObject* canvas = SceneObject::Create("Label");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::Image>()->setColor(Frame);
    auto* text = SceneObject::Create("Text", &canvas->transform())->AddComponent<engine::Text>();
    text->setText(words);
    text->setFontSize(LabelFontSize);
    engine::Engine::Current().Step(0);

    auto& graphics = engine::Service<engine::Graphics>();
    graphics.Draw();
    // Switched off once drawn, or this label would still be on the screen when the next is
    // captured.
    canvas->SetActive(false);
    return graphics.Capture();
}

}  // namespace

Bitmap ContactSheet(const std::vector<Cell>& cells, int columns) {
    IVec2 largest;
    for (const Cell& cell : cells) largest = glm::max(largest, cell.picture.size());
    const IVec2 pitch = largest + IVec2(Gap, LabelHeight);
    const int count = static_cast<int>(cells.size());
    // Without a column count, pictures 320 wide have a pitch of 324, and 2000 / 324 gives 6; three
    // cells then get 3 columns.
    columns = std::clamp(columns > 0 ? columns : WidestSheet / pitch.x, 1, count);
    const int rows = (count + columns - 1) / columns;

    Bitmap sheet(pitch * IVec2(columns, rows) + Gap, engine::Color32::From(Frame));
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = cells[i].picture;
        // Rows count from the bottom, so the first cells get the highest one: of 7 cells in 3
        // columns, cell 0 lies in row 2 and cell 6 in row 0.
        const IVec2 corner = pitch * IVec2(i % columns, rows - 1 - i / columns) + IVec2(Gap, 0);
        const IVec2 at = corner + IVec2((largest.x - picture.size().x) / 2, LabelHeight);
        sheet.Paste(Label(cells[i].label, largest.x), corner);
        sheet.Paste(Bitmap(picture.size(), Backdrop), at);
        sheet.Blend(picture, at);
    }
    return sheet;
}

}  // namespace rollcall::view
