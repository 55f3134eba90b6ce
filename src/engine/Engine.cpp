/*
 * Owns the services and drives each frame through its phases. Services register their work with
 * On, which files it under its Step; Run then finds a phase's share of that array through
 * PhaseStarts. Service lookup goes through numbered slots, while a second list keeps the order of
 * creation for the teardown.
 */
#include "engine/Engine.h"

#include <fmt/core.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/assets/internal/ContentStore.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/internal/Clock.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/SceneDirector.h"

namespace engine {
namespace {

constexpr int MostStepsPerFrame = 6;
constexpr size_t PhaseCount = static_cast<size_t>(Phase::Layout) + 1;

// The same number indexes both FrameOrder and _steps, so entry i must be step i; and PhaseStarts
// can mark a phase by its start alone only if the phases never go backwards.
constexpr bool ListsEachStepInTurn() {
    for (size_t i = 0; i < std::size(FrameOrder); ++i) {
        if (FrameOrder[i].step != static_cast<Step>(i)) return false;
        if (i > 0 && FrameOrder[i].phase < FrameOrder[i - 1].phase) return false;
    }
    return true;
}
static_assert(ListsEachStepInTurn(), "FrameOrder lists the steps in the order of Step, and the phases in theirs");

// Where each phase's steps begin in FrameOrder; they end where the next phase's begin.
constexpr std::array<size_t, PhaseCount + 1> PhaseStarts = [] {
    std::array<size_t, PhaseCount + 1> starts{};
    size_t step = 0;
    // Goes one past the last phase, so that the last one has an end too. Input has four steps and
    // Loads two, so the starts begin 0, 4, 6.
    for (size_t phase = 0; phase <= PhaseCount; ++phase) {
        while (step < std::size(FrameOrder) && static_cast<size_t>(FrameOrder[step].phase) < phase) ++step;
        starts[phase] = step;
    }
    return starts;
}();

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (_current) throw std::logic_error("Only one engine can run at a time.");
    // Set before the first Add, so that a service can reach the engine from its own constructor.
    _current = this;
    Add<Clock>();
    Add<RandomGenerator>(_options.seed);
    Add<Lifecycle>();
    Add<SceneDirector>();
    Add<ContentStore>();
    RegisterEngineTypes(Add<TypeRegistry>());
}

Engine::~Engine() {
    Service<SceneDirector>().UnloadEverything();
    Service<ContentStore>().Clear();
    while (!_services.empty()) {
        // The slot is cleared only after the destructor has run, so a service can still find
        // itself and all older ones while it goes.
        auto [slot, service] = std::move(_services.back());
        _services.pop_back();
        service.reset();
        _slots[slot] = nullptr;
    }
    _current = nullptr;
}

void Engine::Step(float seconds) {
    // A copy, so the function survives if it replaces _interruption while running. The clock is
    // left alone, so the time spent here never reaches the game.
    if (const auto goesOn = _interruption) {
        Run(Phase::Input);
        if (!goesOn(seconds)) _interruption = nullptr;
        return Run(Phase::Layout);
    }
    Clock& clock = Service<Clock>();
    clock.BeginFrame(seconds);
    for (Phase phase : {Phase::Input, Phase::Loads, Phase::Start}) Run(phase);

    clock.inStep = true;
    // Six steps at most, however many are due, so that one slow frame does not make the next
    // slower still.
    for (int steps = 0; steps < MostStepsPerFrame && clock.TakeStep(); ++steps) {
        Run(Phase::BeginStep);
        Run(Phase::FixedTick);
        Run(Phase::Simulate);
    }
    clock.inStep = false;
    clock.DropLateSteps();

    for (auto phase = static_cast<size_t>(Phase::Interpolate); phase < PhaseCount; ++phase) {
        Run(static_cast<Phase>(phase));
    }
}

void Engine::Run(Phase phase) {
    const auto at = static_cast<size_t>(phase);
    // By index: a step may make a service that registers a later one, which then runs in this frame already.
    for (size_t step = PhaseStarts[at]; step < PhaseStarts[at + 1]; ++step) {
        if (_steps[step]) Guarded(_steps[step]);
    }
}

void Engine::On(engine::Step step, std::function<void()> call) {
    const auto at = static_cast<size_t>(step);
    if (at >= _steps.size()) throw std::logic_error(fmt::format("The step {} has no place in the frame's order.", at));
    if (_steps[at]) throw std::logic_error(fmt::format("The step {} is registered already.", FrameOrder[at].name));
    _steps[at] = std::move(call);
}

std::vector<engine::Step> Engine::StepsOf(Phase phase) const {
    std::vector<engine::Step> steps;
    const auto at = static_cast<size_t>(phase);
    for (size_t step = PhaseStarts[at]; step < PhaseStarts[at + 1]; ++step) {
        if (_steps[step]) steps.push_back(static_cast<engine::Step>(step));
    }
    return steps;
}

void Engine::OnSceneEnd(std::function<void(Scene&)> cancel) {
    _sceneEndSteps.push_back(std::move(cancel));
}

// Counts for the whole process rather than per engine: a type keeps its slot when a later engine
// starts.
size_t Engine::NextSlot() {
    static size_t count = 0;
    return count++;
}

void* Engine::Adopt(size_t slot, std::shared_ptr<void> service) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    if (_slots[slot]) throw std::logic_error("This service exists already.");
    _slots[slot] = service.get();
    _services.emplace_back(slot, std::move(service));
    return _slots[slot];
}

}  // namespace engine
