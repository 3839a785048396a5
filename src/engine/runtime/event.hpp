#pragma once
// Multi-listener events with scope-owned subscriptions: a listener lives exactly
// as long as its Subscription, so it cannot outlive the object that registered it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vora {

/// Keeps one listener registered; unregisters it when destroyed or reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Unregisters the listener now (no-op when already released).
    void Reset() {
        if (auto fn = std::exchange(unsubscribe_, {})) fn();
    }
    /// True while a listener is held.
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

/// Listeners called in subscription order. Listeners added during a dispatch
/// first hear the next one; listeners removed during a dispatch are skipped.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Registers a listener for the lifetime of the returned subscription.
    Subscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), false});
        state_->slots.push_back(slot);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto state = weakState.lock();
            auto target = weakSlot.lock();
            if (!state || !target) return;
            target->removed = true;
            if (state->dispatching == 0) state->Compact();
        });
    }

    /// Calls every listener with the arguments.
    void Invoke(Args... args) {
        auto state = state_;  // the event may be destroyed by a listener
        ++state->dispatching;
        struct Guard {
            State& s;
            ~Guard() {
                if (--s.dispatching == 0) s.Compact();
            }
        } guard{*state};
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto slot = state->slots[i];
            if (!slot->removed) slot->listener(args...);
        }
    }

    /// Number of registered listeners.
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->removed ? 0 : 1;
        return n;
    }

private:
    struct Slot {
        Listener listener;
        bool removed;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int dispatching = 0;
        void Compact() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return s->removed; });
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vora
