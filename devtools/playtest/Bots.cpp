#include "playtest/Bots.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/Engine.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "gameplay/GCLevelFacade.h"
#include "playtest/Pilot.h"
#include "playtest/Stage.h"

namespace playtest {
namespace {

using engine::Vec2;

// A button fainter than this is not seen.
constexpr float Faint = 0.1f;
// The buttons that lead on without a video, the most welcome first.
constexpr std::string_view WaysOn[] = {"Continue", "NoThanks", "Close"};
// Long enough for the screen to clear and an offer to come up.
constexpr float SecondsBeforeStarting = 1.5f;
constexpr float SecondsBetweenTaps = 0.4f;

engine::Rect Overlap(const engine::Rect& a, const engine::Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.max(), b.max()) - min, Vec2(0))};
}

// Where a tap on the first of `buttons` of that name goes, as a share of the screen.
std::optional<Vec2> FindIn(const std::vector<Tappable>& buttons, std::string_view name) {
    for (const Tappable& tappable : buttons) {
        if (tappable.button->name() == name) return tappable.place / Vec2(engine::Screen::size());
    }
    return std::nullopt;
}

// Starts each level, steers with its pilot if it has one, and presses its way through the windows.
class PlayerBot final : public Bot {
public:
    explicit PlayerBot(BotKind kind) : _kind(kind) {}

    void Act(float seconds) override {
        const std::optional<Stage> stage = Stage::Current();
        if (!stage) return _thumb.Lift();
        if (_level.get() != stage->level) {
            _level = stage->level;
            _pilot.emplace(_kind == BotKind::Reckless);
            _untilNextTap = SecondsBeforeStarting;
        }
        if (!stage->driving()) return TapOn(seconds);
        if (_kind == BotKind::Idle) return _thumb.Lift();
        _pilot->Steer(*stage->Get<rollcall::GCLevelFacade>().playerView(), _thumb, seconds);
    }

private:
    void TapOn(float seconds) {
        _thumb.Lift();
        _untilNextTap -= seconds;
        if (_untilNextTap > 0) return;
        _untilNextTap = SecondsBetweenTaps;
        const std::vector<Tappable> buttons = TappableButtons();
        for (const std::string_view name : WaysOn) {
            if (const auto button = FindIn(buttons, name)) return _thumb.Press(*button);
        }
        // To start the level, or for a window that goes on at a tap anywhere; never on a button by chance.
        const engine::SceneObject* under =
            engine::Service<engine::EventSystem>().ClickTargetAt(Thumb::Rest * Vec2(engine::Screen::size()));
        if (!under || !under->GetComponent<engine::Button>()) _thumb.Press(Thumb::Rest);
    }

    BotKind _kind;
    Thumb _thumb;
    std::optional<Pilot> _pilot;
    engine::Ref<rollcall::Level> _level;
    float _untilNextTap = 0;
};

// Taps, double-taps and drags at random, everywhere.
class MonkeyBot final : public Bot {
public:
    explicit MonkeyBot(std::uint64_t seed) : _random(~seed) {}

    void Act(float seconds) override {
        if (_thumb.isDown()) _thumb.MoveTo(glm::clamp(_thumb.position() + _velocity * seconds, 0.0f, 1.0f));
        _untilNextWhim -= seconds;
        if (_untilNextWhim > 0) return;
        if (_thumb.isDown()) {
            _thumb.Lift();
            _untilNextWhim = _random.Range(0.0f, 0.15f);
            return;
        }
        const bool drags = _random.Value() < 0.25f;
        _velocity = drags ? Vec2(_random.InsideUnitSphere()) : Vec2();
        _untilNextWhim = drags ? _random.Range(0.1f, 1.0f) : 0;
        _thumb.Press(ChoosePlace());
    }

private:
    // Those of an ad or a host's page too. Not the one on the track: it starts the level again, and no run would end.
    static std::vector<engine::Button*> EnticingButtons() {
        std::vector<engine::Button*> buttons = engine::Scenes::app().FindComponents<engine::Button>();
        if (const std::optional<Stage> stage = Stage::Current(); stage && !stage->driving())
            std::ranges::copy(stage->level->scene().FindComponents<engine::Button>(), std::back_inserter(buttons));
        return buttons;
    }

    Vec2 ChoosePlace() {
        const float whim = _random.Value();
        if (whim < 0.2f) return _thumb.position();
        // Buttons draw the eye, or the small ones would hardly ever be met.
        const auto buttons = whim < 0.5f ? EnticingButtons() : std::vector<engine::Button*>();
        if (buttons.empty()) return {_random.Value(), _random.Value()};
        const engine::Button& button = *buttons[_random.Range(0, static_cast<int>(buttons.size()))];
        return glm::clamp(
            engine::RectTransform::Of(button.object()).screenRect().center() / Vec2(engine::Screen::size()), 0.0f,
            1.0f);
    }

    engine::RandomGenerator _random;
    Thumb _thumb;
    Vec2 _velocity;
    float _untilNextWhim = 0;
};

}  // namespace

std::vector<Tappable> TappableButtons() {
    std::vector<Tappable> found;
    const engine::Rect screen{{}, Vec2(engine::Screen::size())};
    engine::Service<engine::CanvasSystem>().Walk([&](engine::CanvasElement& element, const engine::CanvasState& state) {
        const auto* button = engine::CastTo<const engine::Button>(&element);
        if (!button || state.tint.a < Faint || !button->acceptsClicks()) return;
        const engine::Rect shown =
            Overlap(Overlap(button->rectTransform().screenRect(), screen), state.clip.value_or(screen));
        if (shown.size.x > 0 && shown.size.y > 0) found.push_back({button, shown.center()});
    });
    // Only now: hit-testing walks the canvases as well.
    std::erase_if(found, [](const Tappable& tappable) {
        return engine::Service<engine::EventSystem>().ClickTargetAt(tappable.place) != &tappable.button->object();
    });
    return found;
}

std::optional<Vec2> FindButton(std::string_view name) {
    return FindIn(TappableButtons(), name);
}

std::unique_ptr<Bot> MakeBot(BotKind kind, std::uint64_t seed) {
    if (kind == BotKind::Monkey) return std::make_unique<MonkeyBot>(seed);
    return std::make_unique<PlayerBot>(kind);
}

}  // namespace playtest
