/*
 * Keeps a signal's subscriptions in a list ordered by falling priority and calls them from there.
 * The list and the handles given out share one record per subscription, so settings made through a
 * handle reach the next dispatch directly. A dispatch walks the vector it found at its start,
 * while changes go through `Edit`, which swaps in a copy if that vector is in use. A record's
 * `subscribed` flag therefore tells a running dispatch what has left since.
 */
#include "signals/ABaseSignal.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"

namespace rollcall {
namespace {

using Predicates = std::vector<ISignalCallback::Predicate>;

bool AllHold(const Predicates& predicates) {
    return std::ranges::all_of(predicates, [](const auto& predicate) { return predicate(); });
}

// No conditions must mean "stay": `all_of` is true for an empty list, so without the first test a
// callback with no `OffWhen` would leave at its first dispatch. `_whenPredicate` goes to `AllHold`
// directly, since there empty should mean "call".
bool IsOffDue(const Predicates& conditions) {
    return !conditions.empty() && AllHold(conditions);
}

}  // namespace

struct ISignalCallback::Callback {
    AnyHandler handler;
    // Weak, because the list owns the callbacks: a strong pointer would close a cycle and keep
    // both alive.
    std::weak_ptr<List> _signal;
    int countdown;
    int priority = 0;
    bool subscribed = false;
    Predicates _whenPredicate;
    Predicates _offWhenEarlyPredicate;
    Predicates _offWhenLatePredicate;
};

// Copied on write: a dispatch shares the entries as its snapshot, so it allocates nothing.
struct ISignalCallback::List {
    using Entries = std::vector<std::shared_ptr<Callback>>;

    std::shared_ptr<Entries> entries = std::make_shared<Entries>();

    Entries& Edit() {
        // A second owner is a dispatch's snapshot. After the copy the new vector has one owner, so
        // further edits in the same dispatch copy nothing.
        if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
        return *entries;
    }

    void Add(const std::shared_ptr<Callback>& callback) {
        Entries& list = Edit();
        // Needs the list sorted. `upper_bound` lands behind equal priorities: with 10, 0, 0 in the
        // list, a new 10 goes to index 1 and a new 0 to the end.
        list.insert(std::ranges::upper_bound(list, callback->priority, std::greater{}, &Callback::priority), callback);
        callback->subscribed = true;
    }

    void Sort() { std::ranges::stable_sort(Edit(), std::greater{}, &Callback::priority); }

    void RemoveIf(const auto& matches) {
        const auto leaves = [&](const auto& callback) { return matches(*callback); };
        // Leaves before `Edit`, so a sweep that finds nothing never copies the vector.
        if (std::ranges::none_of(*entries, leaves)) return;

        // Held until the list is in order again: what a closure owns may unsubscribe as it dies.
        Entries removed;
        std::ranges::copy_if(*entries, std::back_inserter(removed), leaves);
        std::erase_if(Edit(), leaves);
        for (const auto& callback : removed) callback->subscribed = false;
    }

    void Remove(const Callback& callback) {
        // Compares addresses, so another subscription of an equal handler stays.
        RemoveIf([&](const Callback& other) { return &other == &callback; });
    }
};

int ISignalCallback::priority() const {
    return _callback->priority;
}

int ISignalCallback::countdown() const {
    return _callback->countdown;
}

bool ISignalCallback::IsAddedToSignal() const {
    return _callback && _callback->subscribed;
}

ISignalCallback ISignalCallback::On() const {
    if (IsAddedToSignal()) throw std::logic_error("Signal already contains this callback.");
    // If the signal is gone, nothing is added and the handle comes back unsubscribed, without an
    // exception.
    if (const auto signal = _callback->_signal.lock()) signal->Add(_callback);
    return *this;
}

ISignalCallback ISignalCallback::Once() const {
    // Sets the count after subscribing, so a callback that was spent at 0 gets one more call.
    return On().Countdown(1);
}

ISignalCallback ISignalCallback::Off() const {
    if (!IsAddedToSignal()) throw std::logic_error("Signal does not contain this callback.");
    _callback->_signal.lock()->Remove(*_callback);
    return *this;
}

ISignalCallback ISignalCallback::When(Predicate predicate) const {
    _callback->_whenPredicate.push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::OffWhen(Predicate predicate, bool late) const {
    (late ? _callback->_offWhenLatePredicate : _callback->_offWhenEarlyPredicate).push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::Priority(int value) const {
    _callback->priority = value;
    // Sorting edits the list and not the snapshot, so a dispatch under way finishes in its old
    // order.
    if (const auto signal = _callback->_signal.lock()) signal->Sort();
    return *this;
}

ISignalCallback ISignalCallback::Countdown(int value) const {
    _callback->countdown = value;
    return *this;
}

ABaseSignal::~ABaseSignal() {
    // Clears the flag in records that handles still hold, and makes a dispatch that is still
    // running skip the rest.
    OffAll();
}

void ABaseSignal::setHub(SignalHub* hub) {
    if (_hub) throw std::logic_error("Hub can be set only once. From SignalHub.");
    _hub = hub;
}

const std::string& ABaseSignal::hash() const {
    // Worked out on request, not in the constructor, where `typeid(*this)` would still name the
    // base class.
    if (_hash.empty()) _hash = engine::TypeName(typeid(*this));
    return _hash;
}

int ABaseSignal::count() const {
    return _callbacks ? static_cast<int>(_callbacks->entries->size()) : 0;
}

void ABaseSignal::Sort() {
    if (_callbacks) _callbacks->Sort();
}

void ABaseSignal::OffAll() {
    if (_callbacks) _callbacks->RemoveIf([](const Callback&) { return true; });
}

ISignalCallback ABaseSignal::Get(const AnyHandler& handler) const {
    if (!_callbacks) return {};
    for (const auto& callback : *_callbacks->entries) {
        if (callback->handler == handler) return ISignalCallback(callback);
    }
    return {};
}

ISignalCallback ABaseSignal::Add(AnyHandler handler, bool single, int countdown) {
    if (single) {
        if (ISignalCallback existing = Get(handler)) return existing;
    }
    if (!_callbacks) _callbacks = std::make_shared<List>();
    auto callback = std::make_shared<Callback>(Callback{std::move(handler), _callbacks, countdown});
    _callbacks->Add(callback);
    return ISignalCallback(std::move(callback));
}

ISignalCallback ABaseSignal::Remove(const AnyHandler& handler) {
    // Taken before the removal: this handle keeps the record alive, so the caller can subscribe it
    // again with `On`.
    ISignalCallback first = Get(handler);
    if (first) _callbacks->RemoveIf([&](const Callback& callback) { return callback.handler == handler; });
    return first;
}

void ABaseSignal::DispatchInternal(void (*externalDispatch)(const AnyHandler&, void*), void* arguments) {
    if (!_callbacks) return;

    // A handler may destroy the signal, so nothing below touches `this`.
    const std::shared_ptr<List> list = _callbacks;
    // A callback added during the loop is not in this snapshot and waits for the next dispatch.
    for (const auto snapshot = list->entries; const auto& callback : *snapshot) {
        if (!callback->subscribed) continue;
        if (IsOffDue(callback->_offWhenEarlyPredicate)) list->Remove(*callback);

        // Asks `subscribed` again because the early check, or a predicate in it, may have just
        // removed the callback.
        if (callback->subscribed && AllHold(callback->_whenPredicate) && callback->countdown != 0) {
            externalDispatch(callback->handler, arguments);
            // The test spares negative counts, and also a count that a nested dispatch has already
            // taken from 1 to 0: one more step would give -1, which means no limit.
            if (callback->countdown > 0) --callback->countdown;
        }
        if (callback->subscribed && IsOffDue(callback->_offWhenLatePredicate)) list->Remove(*callback);
    }
    // Spent callbacks leave only here, so until then `count()` includes them.
    list->RemoveIf([](const Callback& callback) { return callback.countdown == 0; });
}

}  // namespace rollcall
