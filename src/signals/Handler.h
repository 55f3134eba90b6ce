#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace rollcall {

// A handler with its argument types erased, so that all signals share one implementation.
class AnyHandler {
public:
    // Equal handlers call the same function on the same target. A lambda equals only copies of its own handler.
    bool operator==(const AnyHandler& other) const { return _target == other._target && _function == other._function; }

protected:
    AnyHandler() = default;

private:
    template <class... Args>
    friend class Handler;

    template <class Function>
    void Store(Function function) {
        static_assert(sizeof function <= sizeof _function);
        std::memcpy(_function.data(), &function, sizeof function);
    }

    template <class Function>
    Function Load() const {
        Function function;
        std::memcpy(&function, _function.data(), sizeof function);
        return function;
    }

    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _function{};
    void (*_thunk)() = nullptr;
    std::shared_ptr<void> _closure;
};

// What a signal calls: `{this, &Class::Method}`, a free function or a lambda, taking the signal's arguments or none.
template <class... Args>
class Handler : public AnyHandler {
public:
    // The handler does not keep `target` alive.
    template <class Target, class Class, class Method>
    Handler(Target* target, Method Class::*method) {
        _target = static_cast<Class*>(target);
        Store(method);
        SetThunk([](const AnyHandler& self, [[maybe_unused]] Args... args) {
            auto* object = static_cast<Class*>(self._target);
            const auto stored = self.Load<Method Class::*>();
            if constexpr (requires { (object->*stored)(args...); }) {
                (object->*stored)(args...);
            } else {
                (object->*stored)();
            }
        });
    }

    template <class Callable>
    requires std::invocable<Callable&, Args...> || std::invocable<Callable&> Handler(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            Store(callable);
            SetThunk([](const AnyHandler& self, Args... args) { Call(self.Load<Callable>(), args...); });
        } else {
            _closure = std::make_shared<Callable>(std::move(callable));
            _target = _closure.get();
            SetThunk(
                [](const AnyHandler& self, Args... args) { Call(*static_cast<Callable*>(self._target), args...); });
        }
    }

    // `handler` must have been made as a handler of exactly these argument types.
    static void Invoke(const AnyHandler& handler, Args... args) {
        reinterpret_cast<Thunk>(handler._thunk)(handler, args...);
    }

private:
    using Thunk = void (*)(const AnyHandler&, Args...);

    void SetThunk(Thunk thunk) { _thunk = reinterpret_cast<void (*)()>(thunk); }

    template <class Callable>
    static void Call(Callable&& callable, [[maybe_unused]] Args... args) {
        if constexpr (std::invocable<Callable&, Args...>) {
            callable(args...);
        } else {
            callable();
        }
    }
};

}  // namespace rollcall
