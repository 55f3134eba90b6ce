#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Container;

// What a member asks a container for: any class or interface that a bound object is.
struct Request {
    const std::type_info* type;
    bool (*matches)(Injectable&);
    std::string_view id;

    template <class T>
    static Request For(std::string_view id = {}) {
        return {&typeid(T), [](Injectable& bound) { return dynamic_cast<T*>(&bound) != nullptr; }, id};
    }
};

// A plain value in a container.
template <class T>
struct BoundValue : Injectable {
    explicit BoundValue(T value) : value(std::move(value)) {}
    T value;
};

// Fills the members that Inject lists:   in(hub, agents).optional(sounds).id("Start", camera);
// A pointer gets the one match (or the container itself, for a Container*), a vector of pointers gets every match.
// Optional members may be of a type that nothing binds, but the type must be complete.
class Injector {
public:
    template <class... Members>
    Injector& operator()(Members&... members) {
        (Fill(members, {}, true), ...);
        return *this;
    }
    template <class... Members>
    Injector& optional(Members&... members) {
        (Fill(members, {}, false), ...);
        return *this;
    }
    template <class Member>
    Injector& id(std::string_view id, Member& member, bool required = true) {
        Fill(member, id, required);
        return *this;
    }

protected:
    ~Injector() = default;

private:
    virtual Injectable* One(const Request& request, bool required) = 0;
    virtual std::vector<Injectable*> All(const Request& request) = 0;

    template <class T>
    void Fill(T*& member, std::string_view id, bool required) {
        member = dynamic_cast<T*>(One(Request::For<T>(id), required));
    }
    template <class T>
    void Fill(std::vector<T*>& members, std::string_view id, bool) {
        members.clear();
        for (Injectable* found : All(Request::For<T>(id))) members.push_back(dynamic_cast<T*>(found));
    }
    void Fill(std::string& member, std::string_view id, bool required) {
        BoundValue<std::string>* bound = nullptr;
        Fill(bound, id, required);
        if (bound) member = bound->value;
    }
    void Fill(Container*& member, std::string_view, bool) { member = &container(); }
    virtual Container& container() = 0;
};

}  // namespace engine
