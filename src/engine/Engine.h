#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The phases of one frame, in order. BeginStep to Simulate run once per physics step, so not in every frame.
enum class Phase {
    Input,        // what was pushed since the last frame, then the canvas's pointer events
    Loads,        // the scene loads and unloads, and the asset completions, that are due
    Start,        // OnStart of the components enabled since
    BeginStep,    // bodies are put back where the last step left them
    FixedTick,    // OnPhysicsStep, then the streams, then the contexts' fixed ticks
    Simulate,     // physics, then its contacts
    Interpolate,  // bodies are placed between their last two steps
    Tick,         // OnFrame, then the streams, then the contexts' ticks
    Routines,
    Tweens,
    Animation,
    LateTick,  // OnLateFrame, then the testers' tools and the late streams
    Cameras,
    Particles,
    Audio,
    Destruction,  // the Destroy calls whose delay has run out
    Layout,       // the canvas
};

// The work inside the phases, beside the one who registers it with Engine::On, once. FrameOrder gives its place.
enum class Step {
    SaveRefusals,       // Storage
    InputFrame,         // Input
    PointerEvents,      // EventSystem
    BackKey,            // the platform's pages
    SceneLoads,         // SceneDirector
    AssetCompletions,   // ContentStore
    StartHooks,         // Lifecycle
    BodiesBack,         // Simulation
    PhysicsStepHooks,   // Lifecycle
    PhysicsStepStream,  // Streams
    ContextFixedTicks,  // the contexts
    Simulation,         // Simulation
    BodiesShown,        // Simulation
    FrameHooks,         // Lifecycle
    FrameStream,        // Streams
    ContextTicks,       // the contexts
    Routines,           // Routine
    Tweens,             // TweenRunner
    Animators,          // Animator
    LateFrameHooks,     // Lifecycle
    TesterTools,        // GuiSystem
    LateFrameStream,    // Streams
    CameraDirectors,    // CameraDirector
    ParticleSystems,    // ParticleSystem
    SoundOutput,        // AudioOutput
    Playbacks,          // Playbacks
    DueDestroys,        // Lifecycle
    CanvasLayout,       // CanvasSystem
};

struct StepPlace {
    Step step;
    Phase phase;
    const char* name;
};

// Where each step goes: its phase, and inside it, its place in this list. A phase runs its steps in this order,
// whichever of their owners was made first; a step may be missing from a run, as when there is no sound device.
inline constexpr StepPlace FrameOrder[] = {
    {Step::SaveRefusals, Phase::Input, "SaveRefusals"},
    // What was pushed since the last frame becomes this frame's input, before anyone looks at it.
    {Step::InputFrame, Phase::Input, "InputFrame"},
    {Step::PointerEvents, Phase::Input, "PointerEvents"},
    // The newest of the platform's pages takes the back key, after the pointer events: a tap of the same frame lands on
    // the page the player saw.
    {Step::BackKey, Phase::Input, "BackKey"},

    {Step::SceneLoads, Phase::Loads, "SceneLoads"},
    {Step::AssetCompletions, Phase::Loads, "AssetCompletions"},

    {Step::StartHooks, Phase::Start, "StartHooks"},

    {Step::BodiesBack, Phase::BeginStep, "BodiesBack"},

    // The components' hooks, then the streams for plain objects, then the contexts' members: a controller so acts on
    // what the hooks and streams have made of this step's input, such as the slide control's reading of the finger.
    // The contexts tick in the order they ran, the project's first; an object context runs inside the context that
    // holds it, so it ticks just before that one.
    {Step::PhysicsStepHooks, Phase::FixedTick, "PhysicsStepHooks"},
    {Step::PhysicsStepStream, Phase::FixedTick, "PhysicsStepStream"},
    {Step::ContextFixedTicks, Phase::FixedTick, "ContextFixedTicks"},

    {Step::Simulation, Phase::Simulate, "Simulation"},

    {Step::BodiesShown, Phase::Interpolate, "BodiesShown"},

    // In the order of the fixed ticks, for the same reason.
    {Step::FrameHooks, Phase::Tick, "FrameHooks"},
    {Step::FrameStream, Phase::Tick, "FrameStream"},
    {Step::ContextTicks, Phase::Tick, "ContextTicks"},

    {Step::Routines, Phase::Routines, "Routines"},

    {Step::Tweens, Phase::Tweens, "Tweens"},

    {Step::Animators, Phase::Animation, "Animators"},

    // The testers' tools show what the late hooks have left.
    {Step::LateFrameHooks, Phase::LateTick, "LateFrameHooks"},
    {Step::TesterTools, Phase::LateTick, "TesterTools"},
    {Step::LateFrameStream, Phase::LateTick, "LateFrameStream"},

    {Step::CameraDirectors, Phase::Cameras, "CameraDirectors"},

    {Step::ParticleSystems, Phase::Particles, "ParticleSystems"},

    // The device takes up each playback as this frame left it, before the playbacks move on.
    {Step::SoundOutput, Phase::Audio, "SoundOutput"},
    {Step::Playbacks, Phase::Audio, "Playbacks"},

    {Step::DueDestroys, Phase::Destruction, "DueDestroys"},

    {Step::CanvasLayout, Phase::Layout, "CanvasLayout"},
};

// What an engine starts from.
struct EngineOptions {
    std::vector<std::filesystem::path> contentRoots;  // searched in order
    std::filesystem::path dataDir;                    // where saves and preferences are kept
    std::string version = "1.0.0";
    std::uint64_t seed = 1;  // of all randomness
};

// One run of the engine: its services and its frame. One exists at a time, and nothing outlives it, so a process may
// start any number of them in turn. It reads no clock and draws nothing; whoever owns it does both.
class Engine {
public:
    explicit Engine(EngineOptions options);
    // Unloads every scene, the app's last, then frees the content, then the services, newest first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *_current; }
    static bool Exists() { return _current != nullptr; }

    // Runs one frame that lasted the given real time.
    void Step(float seconds);

    // Makes the game stand still, its clock included, as it does behind another app. Until `goesOn` returns false, a
    // frame only takes input, calls it with the frame's real time, and lays the canvas out.
    void Interrupt(std::function<bool(float)> goesOn) { _interruption = std::move(goesOn); }

    // For services, from their constructors: the step runs in its place for the rest of the engine's life. A step
    // that has no place in FrameOrder, or that is registered already, throws a std::logic_error naming it.
    void On(engine::Step step, std::function<void()> call);
    // The steps registered in that phase, in the order they run.
    std::vector<engine::Step> StepsOf(Phase phase) const;
    // For services that hold scheduled work: called after a scene's last hook and before its memory is freed.
    void OnSceneEnd(std::function<void(Scene&)> cancel);

    const EngineOptions& options() const { return _options; }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    // Makes a service that needs arguments, or one that only some runs have, such as a device.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return *static_cast<T*>(Adopt(SlotOf<T>(), std::make_shared<T>(std::forward<Args>(args)...)));
    }

private:
    friend class SceneDirector;

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    void* Adopt(size_t slot, std::shared_ptr<void> service);
    void Run(Phase phase);

    static inline Engine* _current = nullptr;

    EngineOptions _options;
    std::function<bool(float)> _interruption;
    std::vector<void*> _slots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> _services;
    std::array<std::function<void()>, std::size(FrameOrder)> _steps;
    std::list<std::function<void(Scene&)>> _sceneEndSteps;
};

// The running engine's one T, made on first use. This is where state goes that would otherwise be a static.
template <class T>
T& Service() {
    T* service = Engine::Current().Find<T>();
    return service ? *service : Engine::Current().Add<T>();
}

// The running engine's T if it has been made, else null.
template <class T>
T* FindService() {
    return Engine::Exists() ? Engine::Current().Find<T>() : nullptr;
}

}  // namespace engine
