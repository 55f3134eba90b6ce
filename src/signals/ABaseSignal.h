#pragma once

#include <functional>
#include <memory>
#include <string>

#include "signals/Handler.h"

namespace rollcall {

class SignalHub;

// What all signals have in common, whatever they carry.
class ISignal {
public:
    virtual ~ISignal() = default;

    // The hub that made this signal; null for a signal that is some object's field.
    virtual SignalHub* hub() const = 0;
    virtual void setHub(SignalHub* hub) = 0;

    // The full name of the signal's class.
    virtual const std::string& hash() const = 0;
};

// The handle of one subscription. Dropping it leaves the subscription on, and it may outlive its signal.
// An empty handle tests false and is in no signal; nothing else may be asked of it.
class ISignalCallback {
public:
    using Predicate = std::function<bool()>;

    ISignalCallback() = default;

    explicit operator bool() const { return _callback != nullptr; }
    bool operator==(const ISignalCallback&) const = default;

    int priority() const;
    int countdown() const;
    bool IsAddedToSignal() const;

    // Subscribes again, with everything that was set before. Throws while subscribed.
    ISignalCallback On() const;
    ISignalCallback Once() const;

    // Throws while not subscribed.
    ISignalCallback Off() const;

    // The handler is called only while all such predicates hold.
    ISignalCallback When(Predicate predicate) const;

    // Unsubscribes once all such predicates hold: late ones are asked after the call, early ones before it.
    // A subscriber that may be gone by then needs an early one.
    ISignalCallback OffWhen(Predicate predicate, bool late = true) const;

    // Higher priorities are called first, equal ones in the order they subscribed.
    ISignalCallback Priority(int value) const;

    // The number of calls left; negative for no limit.
    ISignalCallback Countdown(int value) const;

private:
    friend class ABaseSignal;
    struct Callback;
    struct List;

    explicit ISignalCallback(std::shared_ptr<Callback> callback) : _callback(std::move(callback)) {}

    std::shared_ptr<Callback> _callback;
};

// The subscriptions of a signal and the rules of a dispatch. Handlers may subscribe, unsubscribe, dispatch again and
// even destroy the signal; whoever is unsubscribed before its turn is skipped.
class ABaseSignal : public ISignal {
public:
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;
    ~ABaseSignal() override;

    SignalHub* hub() const final { return _hub; }
    void setHub(SignalHub* hub) final;
    const std::string& hash() const final;

    int count() const;
    void Sort();
    void OffAll();

protected:
    static constexpr int Unlimited = -1;

    ABaseSignal() = default;

    ISignalCallback Get(const AnyHandler& handler) const;
    ISignalCallback Add(AnyHandler handler, bool single, int countdown);
    ISignalCallback Remove(const AnyHandler& handler);

    // `externalDispatch` calls one handler with the dispatch's `arguments`.
    void DispatchInternal(void (*externalDispatch)(const AnyHandler&, void* arguments), void* arguments);

private:
    using Callback = ISignalCallback::Callback;
    using List = ISignalCallback::List;

    std::shared_ptr<List> _callbacks;  // Made by the first subscription: most signals never get one.
    SignalHub* _hub = nullptr;
    mutable std::string _hash;
};

}  // namespace rollcall
