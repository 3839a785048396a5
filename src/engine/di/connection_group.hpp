#pragma once
// The subscriptions of one owner (a mediator, a model), removed together.
#include <utility>
#include <vector>

#include "engine/di/connection.hpp"

namespace vora {

/// Holds connections; every listener goes when the group is cleared or destroyed.
class ConnectionGroup {
public:
    ConnectionGroup() = default;
    ConnectionGroup(ConnectionGroup&&) noexcept = default;
    ConnectionGroup& operator=(ConnectionGroup&& other) noexcept {
        if (this != &other) {
            Clear();
            connections_ = std::move(other.connections_);
        }
        return *this;
    }
    ~ConnectionGroup() { Clear(); }

    void Add(Connection connection) { connections_.push_back(std::move(connection)); }
    ConnectionGroup& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    /// Removes every listener of the group.
    void Clear() {
        // Moved out first: a listener's removal may add to or clear this group again.
        std::vector<Connection> gone = std::move(connections_);
        connections_.clear();
        gone.clear();
    }
    std::size_t Size() const { return connections_.size(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace vora
