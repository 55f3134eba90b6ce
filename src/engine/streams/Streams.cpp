/*
 * One shared service holds a source for each of three engine steps and emits it when that step
 * runs; its hooks capture the object's address, so it must stay in place for as long as they can
 * fire.
 */
#include "engine/streams/Streams.h"

#include "engine/Engine.h"

namespace engine {
namespace {

struct TickSources {
    TickSources() {
        Engine::Current().On(Step::FrameStream, [this] { frame.Emit(); });
        Engine::Current().On(Step::LateFrameStream, [this] { lateFrame.Emit(); });
        Engine::Current().On(Step::PhysicsStepStream, [this] { physicsStep.Emit(); });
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
