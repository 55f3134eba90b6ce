/*
 * Takes a context from its trees of objects to running code. Install surveys the trees, queues
 * their components and lets the installers bind; Resolve then constructs it all, runs nested
 * contexts, initializes, and hands the context to the ticker. OnDestroy disposes of what Resolve
 * gathered. Containers form a chain: the project's lies below the root, a scene's below the
 * project's, and an object's below the one passed to its Run.
 */
#include "engine/inject/Context.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"

namespace engine {

// Ticks the running contexts, oldest first.
class ContextTicker {
public:
    ContextTicker() {
        Engine::Current().On(Step::ContextTicks, [this] { Run(&Context::_tickables, &ITickable::Tick); });
        Engine::Current().On(Step::ContextFixedTicks,
                             [this] { Run(&Context::_fixedTickables, &IFixedTickable::FixedTick); });
    }

    void Add(Context& context) { _contexts.emplace_back(&context); }

private:
    template <class Tickable>
    void Run(std::vector<Tickable*> Context::*members, void (Tickable::*tick)()) {
        std::erase_if(_contexts, [](const Ref<Context>& context) { return !context; });
        // The count is fixed up front, so a context added during a tick waits for the next round.
        // Indexing still works if that addition reallocates the list.
        for (size_t i = 0, count = _contexts.size(); i < count; ++i) {
            Context& context = *_contexts[i];
            const Scenes::Within scope(context.scene());
            for (Tickable* member : context.*members) Guarded([&] { (member->*tick)(); });
        }
    }

    std::vector<Ref<Context>> _contexts;
};

namespace {

struct Project {
    ProjectContext* context = nullptr;
    std::vector<std::function<void()>> preInstall;
};

Container& NewContainer(Scene& scene, Container& parent) {
    return *scene.Own(std::make_shared<Container>(scene, &parent));
}

}  // namespace

void Bound::Describe(Fields& f) {
    f("id", _id);
}

void Bound::BindInto(Container& container) {
    container.BindInstance(&object()).WithId(_id);
    for (const auto& component : object().components()) {
        if (component.get() != this) container.BindInstance(component.get()).WithId(_id);
    }
}

void Context::Install(Container& container, const std::vector<SceneObject*>& trees) {
    if (_container) throw std::logic_error(object().path() + " has run already.");
    _container = &container;
    const Scenes::Within scope(container.scene());

    // The cast is null for a context that is not nested itself. An ObjectContext passes itself, or
    // the survey would leave out the very part it has to fill.
    Container::Contents contents = Container::Survey(trees, dynamic_cast<const INestedContext*>(this));
    _nested = std::move(contents.nested);
    // Bound components go in before any installer is injected, so installers can ask for them.
    for (Component* component : contents.components) {
        container.Queue(*component);
        if (auto* bound = dynamic_cast<Bound*>(component)) bound->BindInto(container);
    }

    // This is a copy, so an installer added while the loop below runs is not called.
    std::vector<Installer*> installers = object().GetComponents<Installer>();
    installers.insert(installers.end(), _added.begin(), _added.end());
    for (Installer* installer : installers) {
        installer->_container = &container;
        container.Inject(*installer);
        installer->InstallBindings();
    }
}

void Context::Resolve() {
    const Scenes::Within scope(_container->scene());
    _container->ResolveRoots();
    // Nested contexts look things up in this container, so they run only once it has resolved.
    for (INestedContext* nested : std::exchange(_nested, {})) nested->Run(*_container);

    // Gathered before the first Initialize, so that OnDestroy still disposes of everything if one
    // of them throws.
    _disposables = _container->Members<IDisposable>();
    for (IInitializable* member : _container->Members<IInitializable>()) member->Initialize();
    _tickables = _container->Members<ITickable>();
    _fixedTickables = _container->Members<IFixedTickable>();
    Service<ContextTicker>().Add(*this);
}

void Context::OnDestroy() {
    // Each member leaves the list before its call, so a repeated OnDestroy cannot dispose of it
    // twice.
    while (!_disposables.empty()) {
        IDisposable* member = _disposables.back();
        _disposables.pop_back();
        Guarded([&] { member->Dispose(); });
    }
}

ProjectContext& ProjectContext::Instance() {
    Project& project = Service<Project>();
    if (project.context) return *project.context;

    const Scenes::Within scope(Scenes::app());
    const auto* authored = Content::Find<ProjectContext>("ProjectContext");
    // Stored before the calls and Install below, so that asking for the instance from within them
    // returns this one and does not build a second.
    project.context =
        authored ? Instantiate(*authored) : SceneObject::Create("ProjectContext")->AddComponent<ProjectContext>();
    for (const auto& call : std::exchange(project.preInstall, {})) call();
    project.context->Install(NewContainer(Scenes::app(), Container::Root()), {&project.context->object()});
    project.context->Resolve();
    return *project.context;
}

void ProjectContext::OnPreInstall(std::function<void()> call) {
    // Has to come before the first Instance(), which plays the list once.
    Service<Project>().preInstall.push_back(std::move(call));
}

void SceneContext::OnCreate() {
    scene().setHeld(true);
}

void SceneContext::Run() {
    Install(NewContainer(scene(), *ProjectContext::Instance().container()), scene().roots());
    Resolve();
    // Reached only if both halves succeed; after a throw the scene stays held.
    scene().setHeld(false);
}

void ObjectContext::Run(Container& parent) {
    // A repeated run ends here, where Install would throw.
    if (container()) return;
    Install(NewContainer(scene(), parent), {&object()});
    Resolve();
}

void RegisterInjectTypes(TypeRegistry& types) {
    types.Add<Bound, ProjectContext, SceneContext, ObjectContext>();
}

}  // namespace engine
