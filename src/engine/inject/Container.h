#pragma once

#include <deque>
#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/inject/Injector.h"
#include "engine/inject/Phases.h"
#include "engine/scene/Scene.h"

namespace engine {

class Container;

// A part of a tree that fills a container of its own. A container that injects the tree leaves that part alone, and
// once the rest is constructed, runs it below itself.
class INestedContext {
public:
    virtual ~INestedContext() = default;
    virtual void Run(Container& parent) = 0;
};

// One entry of a container. It answers for the object's class, its bases and its interfaces alike.
class Binding {
public:
    // Filled and constructed when the container resolves, not on first use. One that takes part in a phase always is.
    Binding& AtOnce() { return Set(_atOnce, true); }
    // Found only by those who ask for this id.
    Binding& WithId(std::string id) { return Set(_id, std::move(id)); }
    // Found only by a T.
    template <class T>
    Binding& OnlyInto() {
        return Set(_onlyInto, Request::For<T>().matches);
    }
    // Found only by those who ask for one of these types, and not by its own class or its other bases. It still
    // takes part in every phase that it implements.
    template <class... Types>
    Binding& OnlyAs() {
        return Set(_onlyAs, std::vector<std::type_index>{typeid(Types)...});
    }

private:
    friend class Container;

    template <class T>
    Binding& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    Injectable* _object = nullptr;
    std::shared_ptr<Injectable> (*_makeAnother)() = nullptr;
    bool (*_onlyInto)(Injectable&) = nullptr;
    std::vector<std::type_index> _onlyAs;
    std::string _id;
    bool _atOnce = false;
    bool _owned = false;
};

// Makes objects, fills their members and then constructs them, so members may form cycles. What an object depends on
// is constructed before it unless a cycle forbids. What a container lacks it takes from its parent; what it makes
// belongs to its scene. A missing or ambiguous binding throws, naming the type and who asked.
class Container {
public:
    Container(Scene& scene, Container* parent) : _scene(scene), _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // What a container injects of some trees: their living components, and the nested contexts that see to the
    // parts below them.
    struct Contents {
        std::vector<Component*> components;
        std::vector<INestedContext*> nested;
    };

    // The top level, which lasts as long as the engine.
    static Container& Root();
    // All components of the trees, except below a nested context other than `own`.
    static Contents Survey(const std::vector<SceneObject*>& trees, const INestedContext* own);

    // One shared T. Its C++ constructor runs now, so leave the work to Construct.
    template <class T, class... Args>
    Binding& Bind(Args&&... args) {
        return BindOwned(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // Each of them, made at once, in this order.
    template <class... Types>
    void BindAtOnce() {
        (Bind<Types>().AtOnce(), ...);
    }
    // A new T for everyone who asks.
    template <class T>
    Binding& BindTransient() {
        Binding& binding = Bind<T>();
        binding._makeAnother = []() -> std::shared_ptr<Injectable> { return std::make_shared<T>(); };
        return binding;
    }
    // Something that exists and outlives the container. It is only injected if it is queued or lies in the context.
    Binding& BindInstance(Injectable* instance);
    // The first such component of the container's scene.
    template <class T>
    Binding& BindFromScene(Inactive inactive = Inactive::Include) {
        T* found = _scene.FindComponent<T>(inactive);
        if (!found) FailToFind(typeid(T));
        return BindInstance(found);
    }
    // Lower orders go first in every phase; the default is 0.
    template <class T>
    void SetExecutionOrder(int order) {
        _orders[typeid(T)] = order;
    }

    // To be injected when the container resolves, after the bound objects.
    void Queue(Injectable& object);
    // Fills everything that is due, and then constructs it.
    void ResolveRoots();

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return dynamic_cast<T&>(*Resolve(Request::For<T>(id), true));
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return dynamic_cast<T*>(Resolve(Request::For<T>(id), false));
    }

    // Each object is injected once only.
    void Inject(Injectable& object);
    // Every component of the tree, inactive ones too. A nested context in it runs, and sees to its own part.
    void InjectObject(SceneObject& tree);
    // A copy, in this container's scene if it has no parent, that is injected before any of its hooks runs.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    template <std::derived_from<Component> T>
    T* Instantiate(const T& original, Transform* parent = nullptr) {
        return Instantiate(original.object(), parent)->template GetComponent<T>();
    }

    Scene& scene() const { return _scene; }
    // The scene's root object of that name, made if there is none.
    Transform& Group(const std::string& name);

    // This container's own objects that take part in a phase, in the order they are called.
    template <class Phase>
    std::vector<Phase*> Members() const {
        std::vector<Phase*> members;
        for (Injectable* object : InExecutionOrder()) {
            if (auto* member = dynamic_cast<Phase*>(object)) members.push_back(member);
        }
        return members;
    }

private:
    class MemberFiller;

    // What is known of an object that this container injects.
    struct Node {
        enum class State { Waiting, Filled, Constructed };

        Injectable* object;
        Container* owner;
        State state = State::Waiting;
        std::vector<Node*> dependencies;
    };
    struct Match {
        Container* owner;
        Binding* binding;
    };

    Binding& BindOwned(std::shared_ptr<Injectable> object);
    [[noreturn]] void FailToFind(const std::type_info& type) const;
    std::vector<Match> Find(const Request& request, Injectable* asker, bool all);
    Injectable* Take(const Match& match, std::vector<Node*>& dependencies);
    Injectable* TakeOne(const Request& request, bool required, Injectable* asker, std::vector<Node*>& dependencies);
    Injectable* Resolve(const Request& request, bool required);
    Node& NodeOf(Injectable& object);
    static void Fill(Node& node);
    static void Construct(Node& node);
    static void Complete(const std::vector<Node*>& nodes);
    std::vector<Injectable*> InExecutionOrder() const;

    Scene& _scene;
    Container* _parent;
    std::deque<Binding> _bindings;
    std::unordered_map<std::type_index, std::vector<Binding*>> _byType;  // a level's every brick asks for the hub
    std::unordered_map<Injectable*, Node> _nodes;
    std::vector<Node*> _queued;
    std::map<std::type_index, int> _orders;
};

}  // namespace engine
