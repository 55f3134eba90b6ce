#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Fields;
class Injector;

// Something a container can fill: a component, an asset or a plain controller.
class Injectable {
public:
    virtual ~Injectable() = default;

    // Lists the injected members. An override calls its base first.
    virtual void Inject(Injector&) {}
    // Runs once, after the members are filled.
    virtual void Construct() {}
};

// The base of scene objects, components and assets: what can be authored, referred to and destroyed.
class Object : public Injectable {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override { MarkDestroyed(); }

    // Lists the authored fields. An override calls its base first and always lists the same fields.
    virtual void Describe(Fields&) {}
    // Runs when the whole file has been read. Throw a ContentError to refuse it; the loader adds the place.
    virtual void Verify() {}

    bool alive() const { return _alive; }

protected:
    void MarkDestroyed() {
        _alive = false;
        if (_aliveForRefs) *_aliveForRefs = false;
    }

private:
    template <class T>
    friend class Ref;
    friend class Cloner;
    friend class Lifecycle;
    friend class TypeRegistry;
    friend class SceneObject;

    mutable std::shared_ptr<bool> _aliveForRefs;
    mutable Object* _twin = nullptr;  // its copy, while a clone is being made
    std::unique_ptr<Object> (*_make)() = nullptr;
    bool _alive = true;
};

// "Is it there and not destroyed?" Safe for anything of the caller's own scene; across scenes hold a Ref.
inline bool IsAlive(const Object* object) {
    return object && object->alive();
}

// A weak handle that reads as null once its object is destroyed or freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (!object) return;
        const Object& base = *object;
        if (!base._aliveForRefs) base._aliveForRefs = std::make_shared<bool>(base._alive);
        _alive = base._aliveForRefs;
    }

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // It was given an object, and that object is gone.
    bool expired() const { return _alive && !*_alive; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

// A class or interface that is being looked for, for code that is no template.
struct ObjectKind {
    const std::type_info* type;
    bool (*matches)(Object&);
};

template <class T>
ObjectKind KindOf() {
    return {&typeid(T), [](Object& object) {
                if constexpr (std::is_same_v<T, Object>)
                    return true;
                else
                    return dynamic_cast<T*>(&object) != nullptr;
            }};
}

// The class's name as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
