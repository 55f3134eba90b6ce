#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/debug/Gui.h"
#include "engine/streams/Routine.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace rollcall {

// Shows the smoothed frame rate. Authored: "align", "_msec", "_metrics" (the units), "_padding" (pixels), "_color".
class FPSDisplay final : public engine::GuiBehaviour {
public:
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    friend constexpr std::string_view EnumNames(Align) {
        return "UpperLeft UpperCenter UpperRight MiddleLeft MiddleCenter MiddleRight LowerLeft LowerCenter LowerRight";
    }

    void Describe(engine::Fields& f) override;
    void OnGui() override;

    std::string text() const;
    // From the top left of the screen.
    engine::Rect rect() const;

    Align align = Align::UpperCenter;

private:
    void OnFrame() override;

    bool _msec = false;
    bool _metrics = false;
    int _padding = 0;
    engine::Color _color;
    float _deltaTime = 0;
};

// Hides its part of the interface; each second that three fingers or the D key are held shows or hides it again.
class DebugPanel : public engine::Component {
protected:
    void OnStart() override;

private:
    void OnFrame() override;
    engine::Routine Countdown();
    void setShown(bool shown);

    engine::CanvasGroup* _group = nullptr;
    engine::RoutineHandle _countdownRoutine;
};

// What a label of the debug drawer is known by: a value of any kind that can be formatted. Values of different
// kinds are different ids, all texts counting as one kind.
class DebugId {
public:
    template <class T>
    explicit DebugId(const T& id)
        : _kind(std::is_convertible_v<const T&, std::string_view> ? typeid(std::string) : typeid(T)),
          _text(fmt::format("{}", id)) {}

    bool operator==(const DebugId&) const = default;
    const std::string& text() const { return _text; }

private:
    std::type_index _kind;
    std::string _text;
};

// A list of labels over the game, for watching values while debugging, in the order their ids first came.
// Authored: "_skin", and "_scale", which the drawing leaves alone.
class DebugDrawer final : public engine::GuiBehaviour {
public:
    using Entry = std::pair<DebugId, std::string>;

    // Made on first use, for the rest of the app.
    static DebugDrawer& instance();
    // The label is anything that can be formatted.
    static void DrawLabel(const auto& id, const auto& label) {
        instance().Label(DebugId(id), fmt::format("{}", label));
    }

    void Label(const DebugId& id, std::string label);
    void Label(const std::string&, const std::function<std::string()>&) {}
    const std::vector<Entry>& labels() const { return _labels; }

    void Describe(engine::Fields& f) override;
    void OnGui() override;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Gui::Skin _skin;
    float _scale = 1;
    std::vector<Entry> _labels;
};

// An entry that draws itself.
class DebugItem {
public:
    virtual ~DebugItem() = default;
    virtual void Draw() = 0;
};

class LabelDebugItem final : public DebugItem {
public:
    void Draw() override {}
};

}  // namespace rollcall
