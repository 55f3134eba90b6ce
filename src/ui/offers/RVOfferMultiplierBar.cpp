/*
 * Sweeps an arrow over a row of factors and keeps track of the one beneath it. While playing, each
 * frame advances a phase, places the arrow by its sine and then selects from the arrow's new
 * position, dispatching onChange when the factor changes. Stop freezes both arrow and selection,
 * which the select animation then shows off.
 */
#include "ui/offers/RVOfferMultiplierBar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tools/canvas/RectTransformExtensions.h"
#include "tools/math/NumberExtensions.h"

namespace rollcall {

void RVOfferMultiplierBar::Sector::Describe(engine::Fields& f) {
    f("x", x).required("rectTransform", rectTransform).required("text", text);
}

void RVOfferMultiplierBar::Describe(engine::Fields& f) {
    f.required("_rtArrow", _rtArrow).required("_sectors", _sectors)("_arrowRange", _arrowRange)("_speed", _speed);
}

void RVOfferMultiplierBar::OnStart() {
    // Inverts the sine used in OnFrame, so the sweep starts where the arrow was placed: halfway
    // from the centre to the right end gives asin(0.5), about 0.52.
    _time = std::asin(NumberExtensions::Remap(_rtArrow->anchoredPosition().x, _arrowRange, -1, 1));
    for (const Sector& sector : _sectors) sector.text->setText(fmt::format("x{}", sector.x));
}

void RVOfferMultiplierBar::OnFrame() {
    if (!_playing) return;
    // The player times a press by it.
    engine::Application::KeepFullRate();
    _time += engine::Time::deltaTime() * _speed;
    _rtArrow->setAnchoredPosition(
        {NumberExtensions::Remap(std::sin(_time), -1, 1, _arrowRange), _rtArrow->anchoredPosition().y});
    Select();
}

void RVOfferMultiplierBar::Select() {
    const float arrowX = _rtArrow->anchoredPosition().x;
    for (const Sector& sector : _sectors) {
        const engine::RectTransform& area = *sector.rectTransform;
        // The sector's own y is used, so only the arrow's x decides.
        const bool isUnderArrow = RectTransformExtensions::Contains(area, {arrowX, area.anchoredPosition().y});
        sector.text->setColor(isUnderArrow ? engine::Color::White() : engine::Color::Black());
        // Keeps onChange to real changes. Over a gap between sectors, the last selection stands.
        if (!isUnderArrow || &sector == _selectedSector) continue;
        // Points into _sectors, which must therefore not be resized afterwards.
        _selectedSector = &sector;
        onChange.Dispatch(sector.x);
    }
}

engine::Sequence RVOfferMultiplierBar::PlaySelectAnimation(engine::Sequence sequence) {
    sequence = sequence.active() ? sequence : engine::Sequence::Create().LinkTo(this);
    // Nothing is selected until the bar has played.
    if (!_selectedSector) return sequence;
    // Fixed now, so a later change of selection does not alter the animation.
    engine::Transform& label = _selectedSector->text->transform();
    // As the bar's last child, the label swells over the neighbouring sectors.
    return sequence.AppendCallback([this, &label] { label.SetParent(&transform()); })
        .Append(engine::Tweens::Scale(label, 3, 0.5f).WithEase(engine::Ease::OutBack))
        .AppendInterval(0.25f)
        .Append(engine::Tweens::Scale(label, 1, 0.5f).WithEase(engine::Ease::Linear));
}

}  // namespace rollcall
