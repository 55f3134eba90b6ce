#include "engine/streams/Streams.h"

#include "engine/Engine.h"

namespace engine {
namespace {

struct TickSources {
    TickSources() {
        Engine::Current().On(Phase::Tick, [this] { frame.Emit(); });
        Engine::Current().On(Phase::LateTick, [this] { lateFrame.Emit(); });
        Engine::Current().On(Phase::FixedTick, [this] { physicsStep.Emit(); });
    }

    StreamSource<> frame, lateFrame, physicsStep;
};

}  // namespace

Stream<> Streams::EveryFrame() {
    return Service<TickSources>().frame.stream();
}

Stream<> Streams::EveryLateFrame() {
    return Service<TickSources>().lateFrame.stream();
}

Stream<> Streams::EveryPhysicsStep() {
    return Service<TickSources>().physicsStep.stream();
}

}  // namespace engine
