#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The steps of one frame, in order. BeginStep to Simulate run once per physics step, so not in every frame.
enum class Phase {
    Input,        // what was pushed since the last frame, then the canvas's pointer events
    Loads,        // the scene loads and unloads, and the asset completions, that are due
    Start,        // OnStart of the components enabled since
    BeginStep,    // bodies are put back where the last step left them
    FixedTick,    // OnPhysicsStep, then the streams, then the controllers' fixed ticks
    Simulate,     // physics, then its contacts
    Interpolate,  // bodies are placed between their last two steps
    Tick,         // OnFrame, then the streams, then the controllers' ticks
    Routines,
    Tweens,
    Animation,
    LateTick,  // OnLateFrame, then the late streams and the testers' tools
    Cameras,
    Particles,
    Audio,
    Destruction,  // the Destroy calls whose delay has run out
    Layout,       // the canvas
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

    // For services, from their constructors: the step runs in that phase for the rest of the engine's life.
    void On(Phase phase, std::function<void()> step);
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
    std::array<std::list<std::function<void()>>, static_cast<size_t>(Phase::Layout) + 1> _steps;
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
