#pragma once

#include <map>
#include <string>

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

// A list of labels over the game, for watching values while debugging. Authored: "_skin", the labels' colour.
class DebugDrawer final : public engine::GuiBehaviour {
public:
    // Made on first use, for the rest of the app.
    static DebugDrawer& instance();
    // The id and the label are anything that can be formatted.
    static void DrawLabel(const auto& id, const auto& label) {
        instance().Label(fmt::format("{}", id), fmt::format("{}", label));
    }

    void Label(const std::string& id, std::string label) { _labels[id] = std::move(label); }
    void Label(const std::string&, const std::function<std::string()>&) {}
    const std::map<std::string, std::string>& labels() const { return _labels; }

    void Describe(engine::Fields& f) override;
    void OnGui() override;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Color _skin;
    std::map<std::string, std::string> _labels;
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
