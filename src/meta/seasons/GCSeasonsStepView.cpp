/*
 * Shows one step's number, state and prize by switching child objects on and off. SetText and
 * SetState can both show what SetSpecial hides, so on a step with a prize SetSpecial has to come
 * last.
 */
#include "meta/seasons/GCSeasonsStepView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace rollcall {

void GCSeasonsStepView::Describe(engine::Fields& f) {
    f.required("_layoutElement", _layoutElement).required("_connector", _connector).required("_text", _text);
    f.required("_selected", _selected).required("_passed", _passed);
    f.required("_imgCheck", _imgCheck).required("_imgTrophy", _imgTrophy).required("_imgGift", _imgGift);
    f.required("_sizeNormal", _sizeNormal).required("_sizeSpecial", _sizeSpecial);
}

void GCSeasonsStepView::SetText(std::string text) {
    // Tested before the move below, after which the content of text can no longer be relied on.
    _text->object().SetActive(!text.empty());
    _text->setText(std::move(text));
}

void GCSeasonsStepView::SetSpecial(bool gift, bool trophy) {
    _imgTrophy->object().SetActive(trophy);
    _imgGift->object().SetActive(gift && !trophy);
    // Without a prize, the number and check stay as SetText and SetState left them.
    if (gift || trophy) {
        _text->object().SetActive(false);
        _imgCheck->object().SetActive(false);
    }
    const engine::Vec2 size = gift || trophy ? _sizeSpecial : _sizeNormal;
    _layoutElement->setPreferredWidth(size.x);
    _layoutElement->setPreferredHeight(size.y);
}

void GCSeasonsStepView::SetState(bool selected, bool passed) {
    _selected->setEnabled(selected);
    _passed->setEnabled(passed);
    _imgCheck->object().SetActive(passed);
}

}  // namespace rollcall
