#include "playtest/Playtest.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "finale/EndGame.h"
#include "finale/FinishController.h"
#include "playtest/Durations.h"
#include "playtest/Referee.h"

namespace playtest {
namespace {

using engine::Json;

constexpr float StallSeconds = 120;
// With pictures, the last run's window is waited for.
constexpr int SecondsOfAftermath = 4;
// How long a window is given to come up in full before the back key is pressed over it.
constexpr float SettleSeconds = 0.8f;

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The processor time that the whole process has had, over all its threads, the driver's too. Unlike the time on the
// clock, it does not grow while other programs hold the cores.
double ProcessorMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Resident memory now, from the kernel's own count of pages.
int ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / (1024L * 1024));
}

// What was happening in a frame: the level shown, from 1 (0 before the first), and the run's state, "loading"
// between levels, or the end game that is being played.
struct Moment {
    int level = 0;
    std::string state;
};

Moment Now() {
    Moment now;
    if (rollcall::LevelManager::initialized()) now.level = rollcall::LevelManager::instance().levelNumber() + 1;
    const std::optional<Stage> stage = Stage::Current();
    if (!stage) {
        now.state = "loading";
        return now;
    }
    const auto& state = stage->Get<rollcall::GameSceneState>();
    now.state = state.state() ? std::string(state.state()->id()) : "none";
    const auto* endGame = stage->Get<rollcall::FinishController>().endGame();
    if (state.IsIn<rollcall::GameSceneState::Finish>() && endGame) now.state += " " + endGame->name();
    return now;
}

// One frame as the player waits for it: the step, then the picture if one is drawn.
struct Frame {
    int number = 0;
    float stepMs = 0, drawMs = 0;
    float processorMs = 0;
    Moment moment;

    float ms = 0;  // the step and the picture
    Json ToJson() const {
        return Json::Object({{"frame", number},
                             {"ms", engine::Math::Round(ms, 1)},
                             {"stepMs", engine::Math::Round(stepMs, 1)},
                             {"drawMs", engine::Math::Round(drawMs, 1)},
                             {"processorMs", engine::Math::Round(processorMs, 1)},
                             {"level", moment.level},
                             {"state", moment.state}});
    }
};

// The worst frames by some measure, worst first.
class Worst {
public:
    Worst(size_t kept, float Frame::*measure) : _kept(kept), _measure(measure) {}
    void Add(const Frame& frame) {
        const auto cost = [this](const Frame& of) { return of.*_measure; };
        if (_frames.size() == _kept && cost(frame) <= cost(_frames.back())) return;
        _frames.insert(std::ranges::upper_bound(_frames, cost(frame), std::greater{}, cost), frame);
        if (_frames.size() > _kept) _frames.pop_back();
    }
    Json ToJson() const {
        Json list = Json::Array();
        for (const Frame& frame : _frames) list.Append(frame.ToJson());
        return list;
    }
    float most() const { return _frames.empty() ? 0 : _frames.front().*_measure; }

private:
    size_t _kept;
    float Frame::*_measure;
    std::vector<Frame> _frames;
};

constexpr size_t WorstFramesKept = 8;

// What the frames cost, over each run and over the whole. A frame is what the player waits for: the step, and the
// picture when there is one. They are counted from the second: the first brings up the first picture, and waits for
// the whole boot.
class Meter {
public:
    void Step(rollcall::App& app, float seconds, int number) {
        const bool wasLoading = !Stage::Current();
        _processorAtStart = ProcessorMs();
        const double cost = Milliseconds([&] { app.Step(seconds); });
        _stepMs.Add(cost);
        // Held back a step: the frame in which a run is decided belongs to the next.
        if (_lastStepMs) _run.stepMs.Add(*_lastStepMs);
        _lastStepMs = cost;
        _simulatedSeconds += seconds;
        const bool isLoading = !Stage::Current();
        _reloadMs = wasLoading || isLoading ? _reloadMs + cost : 0;
        if (_hasStarted) _maxReloadMs = std::max(_maxReloadMs, _reloadMs);
        _hasStarted |= !isLoading;
        _frame = {.number = number, .stepMs = static_cast<float>(cost), .moment = Now()};
        _frame.processorMs = static_cast<float>(ProcessorMs() - _processorAtStart);
    }

    void Draw(rollcall::App& app) {
        engine::Graphics& graphics = *engine::FindService<engine::Graphics>();
        // As the game's own loop does, with the copy to the window.
        _frame.drawMs = static_cast<float>(Milliseconds([&] {
            app.Draw();
            graphics.Present();
            engine::Graphics::Finish();
        }));
        _drawMs.Add(_frame.drawMs);
        _run.drawMs.Add(_frame.drawMs);
        _frame.processorMs = static_cast<float>(ProcessorMs() - _processorAtStart);
        const auto& stats = graphics.stats();
        _run.drawCalls = std::max(_run.drawCalls, stats.drawCalls);
        _run.triangles = std::max(_run.triangles, stats.triangles);
    }

    // After the frame's step and picture.
    void EndFrame() {
        _frame.ms = _frame.stepMs + _frame.drawMs;
        if (std::exchange(_pastFirstPicture, true)) {
            _frameMs.Add(_frame.ms);
            _run.frameMs.Add(_frame.ms);
            _processorMs.Add(_frame.processorMs);
            _worst.Add(_frame);
            _mostWork.Add(_frame);
            _run.worst.Add(_frame);
        }
    }

    // The frames since the last run ended. Called between the step and the picture of the frame in which the run was
    // decided: that frame, the whole of it, counts to the next run.
    void AddRunTo(Json& report) {
        report.Set("stepMs", _run.stepMs.ToJson());
        report.Set("drawMs", _run.drawMs.ToJson());
        report.Set("frameMs", _run.frameMs.ToJson());
        report.Set("worstFrames", _run.worst.ToJson());
        report.Set("drawCalls", _run.drawCalls);
        report.Set("triangles", _run.triangles);
        report.Set("rssMb", ResidentMb());
        _maxDrawCalls = std::max(_maxDrawCalls, _run.drawCalls);
        _maxTriangles = std::max(_maxTriangles, _run.triangles);
        _run.Clear();
    }

    void AddTo(Json& summary) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double stepSeconds = _stepMs.totalMs() / 1000;
        summary.Set("timesRealTime", engine::Math::Round(_simulatedSeconds / std::max(stepSeconds, 1e-9), 1));
        summary.Set("stepMs", _stepMs.ToJson());
        summary.Set("drawMs", _drawMs.ToJson());
        const Json frames = _frameMs.ToJson();
        summary.Set("frameMs", frames);
        if (_frameMs.count() > 0)
            summary.Set("worstOverMedian", engine::Math::Round(_worst.most() / frames["p50"].number(), 2));
        summary.Set("worstFrames", _worst.ToJson());
        // The same by processor time, which tells a frame that had more to do from one that was kept waiting.
        const Json work = _processorMs.ToJson();
        summary.Set("frameProcessorMs", work);
        if (_processorMs.count() > 0)
            summary.Set("mostWorkOverMedian", engine::Math::Round(_mostWork.most() / work["p50"].number(), 2));
        summary.Set("mostWorkFrames", _mostWork.ToJson());
        summary.Set("maxDrawCalls", std::max(_maxDrawCalls, _run.drawCalls));
        summary.Set("maxTriangles", std::max(_maxTriangles, _run.triangles));
        summary.Set("maxReloadMs", engine::Math::Round(_maxReloadMs, 1));
        summary.Set("rssMb", ResidentMb());
        // The kernel's high-water mark, in kilobytes.
        summary.Set("peakRssMb", static_cast<int>(usage.ru_maxrss / 1024));
    }

private:
    struct Run {
        Durations stepMs, drawMs, frameMs;
        int drawCalls = 0, triangles = 0;
        Worst worst{WorstFramesKept, &Frame::ms};

        void Clear() {
            stepMs.Clear();
            drawMs.Clear();
            frameMs.Clear();
            drawCalls = triangles = 0;
            worst = {WorstFramesKept, &Frame::ms};
        }
    };

    // Over every frame, however many: a long playtest must not grow by its own counting.
    Durations _stepMs, _drawMs, _frameMs, _processorMs;
    std::optional<double> _lastStepMs;
    double _simulatedSeconds = 0;
    double _reloadMs = 0, _maxReloadMs = 0;
    bool _hasStarted = false;
    Frame _frame;
    bool _pastFirstPicture = false;
    double _processorAtStart = 0;
    Worst _worst{WorstFramesKept, &Frame::ms};
    Worst _mostWork{WorstFramesKept, &Frame::processorMs};
    Run _run;
    int _maxDrawCalls = 0, _maxTriangles = 0;
};

void Prepare(Options& options) {
    if (options.draw || options.shots) options.game.display = rollcall::AppOptions::Display::Offscreen;
    if (options.shots) std::filesystem::create_directories(*options.shots);
    options.game.beforeBoot = [level = options.level, before = options.game.beforeBoot] {
        if (before) before();
        if (level) engine::Service<engine::Storage>().save.Set(rollcall::QJStr::Level, *level - 1);
    };
}

}  // namespace

bool Play(Options options, const std::function<void(const Json&)>& report) {
    int errors = 0;
    const engine::Log::Listener counter(
        [&](engine::Log::Level level, std::string_view) { errors += level == engine::Log::Level::Error; });
    Prepare(options);
    // Before the app: the scene's signals call the referee until the app is gone.
    Referee referee(options.bot == BotKind::Monkey ? std::nullopt : std::optional(StallSeconds));
    rollcall::App app(options.game);
    const std::unique_ptr<Bot> bot = MakeBot(options.bot, options.game.seed);
    Meter meter;

    const float seconds = 1.0f / static_cast<float>(options.fps);
    int frame = 0, runs = 0, windowsPictured = 0;
    std::optional<int> lastFrame = options.frames;
    bool stalled = false;
    // With `back`: the frame at which to press it, once the window that came up has settled (0: none), and whether
    // it was pressed.
    int backAt = 0;
    bool backPressed = false;
    while (frame != lastFrame && !stalled && !engine::Application::exitCode()) {
        ++frame;
        if (backAt == 0 && !backPressed && (options.frames || runs < options.runs)) bot->Act(seconds);
        meter.Step(app, seconds, frame);
        if (auto run = referee.Watch(seconds)) {
            meter.AddRunTo(*run);
            report(*run);
            stalled = (*run)["outcome"] == Json("stalled");
            if (++runs == options.runs && !options.frames)
                lastFrame = frame + (options.shots ? SecondsOfAftermath * options.fps : 0);
        }
        const bool newWindow = std::exchange(windowsPictured, referee.windowsShown()) != referee.windowsShown();
        if (options.back && newWindow && backAt == 0) backAt = frame + static_cast<int>(SettleSeconds * options.fps);
        const bool picture =
            options.shots && (options.back ? frame == backAt || backPressed : newWindow || frame % options.fps == 0);
        if (options.draw || picture) meter.Draw(app);
        if (picture)
            engine::FindService<engine::Graphics>()->Capture().SavePng(
                *options.shots / fmt::format("{:06}{}.png", frame, backPressed ? "-back" : ""));
        meter.EndFrame();
        if (options.back && std::exchange(backPressed, false)) {
            for (const engine::Button* stay : engine::Scenes::app().FindComponents<engine::Button>()) {
                if (stay->name() == "AgainButton") stay->onClick.Invoke();
            }
        } else if (frame == backAt) {
            engine::Service<engine::Input>().PushKey(engine::Key::Back, true);
            engine::Service<engine::Input>().PushKey(engine::Key::Back, false);
            backAt = 0;
            backPressed = true;
        }
    }

    Json summary = Json::Object({{"frames", frame},
                                 {"errors", errors},
                                 {"hash", referee.hash()},
                                 {"mostSecondsTrapped", engine::Math::Round(referee.mostSecondsTrapped(), 2)}});
    meter.AddTo(summary);
    report(summary);
    return !stalled && errors == 0;
}

}  // namespace playtest
