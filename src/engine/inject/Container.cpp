/*
 * Answers requests for objects by type and id from a container's bindings and those of its
 * parents, and gets the objects ready for use. Each object it readies has a Node that goes through
 * two steps: Fill lets the object ask for its members through MemberFiller, which fills what it
 * takes and notes it as a dependency; Construct then runs the dependencies' Construct before the
 * object's own. Resolve, ResolveRoots, Inject and InjectObject all end in Complete, which carries
 * out both steps.
 */
#include "engine/inject/Container.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct RootContainer {
    Container container{Scenes::app(), nullptr};
};

// ResolveRoots readies an owned object with one of these interfaces even if nothing asks for it.
bool TakesPartInAPhase(Injectable* object) {
    return dynamic_cast<IInitializable*>(object) || dynamic_cast<ITickable*>(object) ||
           dynamic_cast<IFixedTickable*>(object) || dynamic_cast<IDisposable*>(object);
}

void Gather(SceneObject& object, const INestedContext* own, Container::Contents& contents) {
    // The walk stops at a nested context, leaving out its object's components and children. The
    // context passed as own is not taken for a nested one, so its tree is walked.
    if (auto* nested = object.GetComponent<INestedContext>(); nested && nested != own)
        return contents.nested.push_back(nested);
    for (const auto& component : object.components()) {
        if (component->alive()) contents.components.push_back(component.get());
    }
    for (const Transform* child : object.transform().children()) Gather(child->object(), own, contents);
}

std::string Describe(const Request& request, const Injectable* asker) {
    std::string text = TypeName(*request.type);
    if (!request.id.empty()) text += fmt::format(" with the id \"{}\"", request.id);
    if (asker) text += ", asked for by " + TypeName(typeid(*asker));
    if (const auto* component = dynamic_cast<const Component*>(asker)) text += " on " + component->object().path();
    return text;
}

}  // namespace

class Container::MemberFiller final : public Injector {
public:
    explicit MemberFiller(Node& node) : _node(node) {}

private:
    Injectable* One(const Request& request, bool required) override {
        return container().TakeOne(request, required, _node.object, _node.dependencies);
    }

    std::vector<Injectable*> All(const Request& request) override {
        std::vector<Injectable*> all;
        // The search goes on through the parents, and each match is taken from the container that
        // holds its binding.
        for (const Match& match : container().Find(request, _node.object, true)) {
            all.push_back(match.owner->Take(match, _node.dependencies));
        }
        return all;
    }

    Container& container() override { return *_node.owner; }

    Node& _node;
};

Container& Container::Root() {
    return Scenes::app().Get<RootContainer>().container;
}

Container::Contents Container::Survey(const std::vector<SceneObject*>& trees, const INestedContext* own) {
    Contents contents;
    for (SceneObject* tree : trees) Gather(*tree, own, contents);
    return contents;
}

Binding& Container::BindInstance(Injectable* instance) {
    if (!instance) throw std::logic_error("There is no instance to bind.");
    // Find remembers the bindings of each type it was asked for, so a new binding makes that list
    // out of date.
    _byType.clear();
    Binding& binding = _bindings.emplace_back();
    binding._object = instance;
    return binding;
}

Binding& Container::BindOwned(std::shared_ptr<Injectable> object) {
    Binding& binding = BindInstance(_scene.Own(std::move(object)));
    binding._owned = true;
    return binding;
}

void Container::FailToFind(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("The scene {} has no {} to bind.", _scene.name(), TypeName(type)));
}

std::vector<Container::Match> Container::Find(const Request& request, Injectable* asker, bool all) {
    std::vector<Match> matches;
    // Unless all are wanted, the nearest level with a match wins, so a container's binding hides
    // its parent's.
    for (Container* level = this; level && (all || matches.empty()); level = level->_parent) {
        const auto [ofType, isNew] = level->_byType.try_emplace(*request.type);
        if (isNew) {
            for (Binding& binding : level->_bindings) {
                const bool answers =
                    binding._onlyAs.empty() || std::ranges::count(binding._onlyAs, std::type_index(*request.type)) > 0;
                if (answers && request.matches(*binding._object)) ofType->second.push_back(&binding);
            }
        }
        for (Binding* binding : ofType->second) {
            // The remembered list depends on the type alone; the id and _onlyInto are checked at
            // each request.
            const bool allowed = !binding->_onlyInto || (asker && binding->_onlyInto(*asker));
            // An object bound twice counts once, or TakeOne would throw because of several
            // matches.
            const auto same = [&](const Match& match) { return match.binding->_object == binding->_object; };
            if (allowed && binding->_id == request.id && std::ranges::none_of(matches, same))
                matches.push_back({level, binding});
        }
    }
    return matches;
}

Injectable* Container::Take(const Match& match, std::vector<Node*>& dependencies) {
    const Binding& binding = *match.binding;
    Injectable* object = binding._makeAnother ? _scene.Own(binding._makeAnother()) : binding._object;
    // An instance that is neither owned nor known by a Node is handed out as it is, without a call
    // to Inject or Construct.
    if (binding._owned || _nodes.contains(object)) {
        Node& node = NodeOf(*object);
        Fill(node);
        if (node.state != Node::State::Constructed) dependencies.push_back(&node);
    }
    return object;
}

Injectable* Container::TakeOne(const Request& request, bool required, Injectable* asker,
                               std::vector<Node*>& dependencies) {
    const std::vector<Match> matches = Find(request, asker, false);
    if (matches.size() > 1)
        throw std::runtime_error(fmt::format("Several objects are bound as {}.", Describe(request, asker)));
    if (!matches.empty()) return matches[0].owner->Take(matches[0], dependencies);
    if (required) throw std::runtime_error(fmt::format("Nothing is bound as {}.", Describe(request, asker)));
    return nullptr;
}

Injectable* Container::Resolve(const Request& request, bool required) {
    std::vector<Node*> made;
    // There is no asker here, so a binding limited by _onlyInto does not match.
    Injectable* found = TakeOne(request, required, nullptr, made);
    Complete(made);
    return found;
}

Container::Node& Container::NodeOf(Injectable& object) {
    return _nodes.try_emplace(&object, Node{&object, this}).first->second;
}

void Container::Fill(Node& node) {
    if (node.state != Node::State::Waiting) return;
    // Marked before Inject, which ends a cycle: if A asks for B and B for A, B gets its pointer to
    // A while A is still being filled.
    node.state = Node::State::Filled;
    MemberFiller filler(node);
    node.object->Inject(filler);
}

void Container::Construct(Node& node) {
    if (node.state == Node::State::Constructed) return;
    // Marked first, which is what ends a cycle.
    node.state = Node::State::Constructed;
    // If A and B depend on each other and A comes first, A is already marked when B is reached, so
    // B's Construct runs before A's.
    for (Node* dependency : std::exchange(node.dependencies, {})) Construct(*dependency);
    // A dependency may belong to a parent container, so the scene is that of the node's owner and
    // not the asker's.
    const Scenes::Within scope(node.owner->_scene);
    node.object->Construct();
}

void Container::Complete(const std::vector<Node*>& nodes) {
    // All nodes are filled before the first is constructed, so no Construct meets another object
    // of the same batch without its members.
    for (Node* node : nodes) Fill(*node);
    for (Node* node : nodes) Construct(*node);
}

void Container::Queue(Injectable& object) {
    // Nothing is filled until ResolveRoots, so bindings added in the meantime are still found.
    _queued.push_back(&NodeOf(object));
}

void Container::ResolveRoots() {
    std::vector<Node*> due;
    for (const Binding& binding : _bindings) {
        if (binding._makeAnother) continue;
        // An instance that has a Node and is bound with _atOnce goes ahead of the queue. It may
        // then be in the list twice, and the second time its state makes Fill and Construct return
        // at once.
        const bool isQueued = !binding._owned && _nodes.contains(binding._object);
        const bool isEager = binding._owned && (binding._atOnce || TakesPartInAPhase(binding._object));
        if (isEager || (isQueued && binding._atOnce)) due.push_back(&NodeOf(*binding._object));
    }
    due.insert(due.end(), _queued.begin(), _queued.end());
    // Emptied before Complete, so that what is queued during Inject or Construct waits for the
    // next call instead of being lost.
    _queued.clear();
    Complete(due);
}

void Container::Inject(Injectable& object) {
    Complete({&NodeOf(object)});
}

void Container::InjectObject(SceneObject& tree) {
    const Contents contents = Survey({&tree}, nullptr);
    std::vector<Node*> nodes;
    nodes.reserve(contents.components.size());
    // All nodes are made before any is filled, because Take fills a bound component only if it has
    // a Node.
    for (Component* component : contents.components) nodes.push_back(&NodeOf(*component));
    Complete(nodes);
    // Nested contexts run last, when the components around them are complete.
    for (INestedContext* nested : contents.nested) nested->Run(*this);
}

SceneObject* Container::Instantiate(const SceneObject& original, Transform* parent) {
    const Scenes::Within scope(_scene);
    return engine::Instantiate(original, parent, [this](SceneObject& copy) { InjectObject(copy); });
}

Transform& Container::Group(const std::string& name) {
    // A root that already has the name is used again, so repeated calls share one group.
    for (const SceneObject* root : _scene.roots()) {
        if (root->name() == name) return root->transform();
    }
    const Scenes::Within scope(_scene);
    return SceneObject::Create(name)->transform();
}

std::vector<Injectable*> Container::InExecutionOrder() const {
    std::vector<Injectable*> objects;
    for (const Binding& binding : _bindings) {
        // Bindings that make a new object for each request are left out, and an object bound twice
        // is listed once.
        if (!binding._makeAnother && std::ranges::count(objects, binding._object) == 0)
            objects.push_back(binding._object);
    }
    // Types without an order count as 0, and equal orders keep the sequence of the bindings: 5,
    // none and -10 become -10, none and 5.
    std::ranges::stable_sort(objects, {}, [this](const Injectable* object) {
        const auto order = _orders.find(typeid(*object));
        return order == _orders.end() ? 0 : order->second;
    });
    return objects;
}

}  // namespace engine
