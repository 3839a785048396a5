#pragma once
// Plain callback lists that models expose beside signals for frequent updates.
#include <functional>
#include <utility>
#include <vector>

namespace vora {

/// An ordered list of subscribers; calling an empty list does nothing.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    /// Adds a subscriber; returns its handle for Remove.
    int Add(Callback cb) {
        entries_.push_back({next_, std::move(cb)});
        return next_++;
    }
    void Remove(int handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == handle) {
                entries_.erase(it);
                return;
            }
    }
    bool Empty() const { return entries_.empty(); }
    void Dispatch(Args... args) const {
        // A copy, so a subscriber may remove itself while being called.
        auto copy = entries_;
        for (auto& e : copy) e.second(args...);
    }

private:
    std::vector<std::pair<int, Callback>> entries_;
    int next_ = 1;
};

}  // namespace vora
