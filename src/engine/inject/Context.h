#pragma once

#include "engine/inject/Container.h"

namespace engine {

class TypeRegistry;

// Fills a context's container. It is injected, from what is bound so far, before it is asked to.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

protected:
    Container& container() const { return *_container; }

private:
    friend class Context;

    Container* _container = nullptr;
};

// Binds its object and that object's components in the context it lies in:   "Bound": {}   or   "Bound": {"id": "X"}
class Bound final : public Component {
public:
    void Describe(Fields& f) override;
    void BindInto(Container& container);

private:
    std::string _id;
};

// Fills a container from the installers on its own object, in their order, injects the components that lie in it, and
// runs the phases of what is bound until it is destroyed. Its ticks follow those of components and streams.
class Context : public Component {
public:
    // Null until it has begun to run.
    Container* container() const { return _container; }
    // Installs after those on the context's object.
    void AddInstaller(Installer& installer) { _added.push_back(&installer); }

protected:
    // The two halves of running. Whatever they throw is the caller's to deal with.
    void Install(Container& container, const std::vector<SceneObject*>& trees);
    void Resolve();
    void OnDestroy() override;

private:
    friend class ContextTicker;

    Container* _container = nullptr;
    std::vector<Installer*> _added;
    std::vector<INestedContext*> _nested;
    std::vector<ITickable*> _tickables;
    std::vector<IFixedTickable*> _fixedTickables;
    std::vector<IDisposable*> _disposables;
};

// Below the root container, for the rest of the app. It is made from the template "ProjectContext", if there is one,
// when the first scene context runs.
class ProjectContext final : public Context {
public:
    static ProjectContext& Instance();
    // The call is made just before the project context installs.
    static void OnPreInstall(std::function<void()> call);
};

// Covers its whole scene, and holds that scene's start hooks and ticks back until someone runs it.
class SceneContext final : public Context {
public:
    void Run();

private:
    void OnCreate() override;
};

// Covers its own object and all below it. It runs when a container injects it.
class ObjectContext final : public Context, public INestedContext {
public:
    void Run(Container& parent) override;
};

void RegisterInjectTypes(TypeRegistry& types);

}  // namespace engine
