#include "engine/Engine.h"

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

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (_current) throw std::logic_error("Only one engine can run at a time.");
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
        auto [slot, service] = std::move(_services.back());
        _services.pop_back();
        service.reset();
        _slots[slot] = nullptr;
    }
    _current = nullptr;
}

void Engine::Step(float seconds) {
    if (const auto goesOn = _interruption) {
        Run(Phase::Input);
        if (!goesOn(seconds)) _interruption = nullptr;
        return Run(Phase::Layout);
    }
    Clock& clock = Service<Clock>();
    clock.BeginFrame(seconds);
    for (Phase phase : {Phase::Input, Phase::Loads, Phase::Start}) Run(phase);

    clock.inStep = true;
    for (int steps = 0; steps < MostStepsPerFrame && clock.TakeStep(); ++steps) {
        Run(Phase::BeginStep);
        Run(Phase::FixedTick);
        Run(Phase::Simulate);
    }
    clock.inStep = false;
    clock.DropLateSteps();

    for (auto phase = static_cast<size_t>(Phase::Interpolate); phase < _steps.size(); ++phase) {
        Run(static_cast<Phase>(phase));
    }
}

void Engine::Run(Phase phase) {
    for (const auto& step : _steps[static_cast<size_t>(phase)]) Guarded(step);
}

void Engine::On(Phase phase, std::function<void()> step) {
    _steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Engine::OnSceneEnd(std::function<void(Scene&)> cancel) {
    _sceneEndSteps.push_back(std::move(cancel));
}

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
