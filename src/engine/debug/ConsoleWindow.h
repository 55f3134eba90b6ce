#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "engine/debug/Gui.h"

namespace engine {

// Shows the latest lines of the log and a field for the Console's commands, across the bottom of the screen. It listens
// from its creation on, and is seen while the Canvas on its object is enabled.
// Authored: "height" (a share of the screen's), "unitsAcross" (the more, the smaller all is drawn), "maxLines".
class ConsoleWindow final : public GuiBehaviour {
public:
    void OnGui() override;
    void Describe(Fields& f) override;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    void OnCreate() override;
    void OnDestroy() override { _listener.reset(); }

    void DrawLog(const Rect& area);
    void DrawPrompt();

    float _height = 0.4f;
    float _unitsAcross = 400;
    int _maxLines = 100;

    std::optional<Log::Listener> _listener;
    std::deque<Line> _lines;
    std::string _typed;
    Vec2 _scroll{};
    // A long line brings up a scroll bar a frame later, so the view follows a new line for a few frames.
    int _framesToFollow = 0;
};

}  // namespace engine
