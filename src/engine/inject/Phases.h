#pragma once

// A bound object that implements one of these is called by its context, in execution order and then in binding order.
namespace engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    // Once, after everything in the context has been constructed.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // When the context ends, in reverse order, while its scene's memory is still there.
    virtual void Dispose() = 0;
};

}  // namespace engine
