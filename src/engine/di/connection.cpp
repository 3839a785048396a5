/*
 * Ends subscriptions through a weak pointer to the listener table, with id 0 meaning no listener,
 * so a handle may outlive its signal.
 */
#include "engine/di/connection.hpp"

namespace vora {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        table_ = std::move(other.table_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Connection::Disconnect() {
    if (id_ == 0) return;
    const std::uint64_t id = id_;
    // Cleared before Remove, so a nested Disconnect on this handle returns at once.
    id_ = 0;
    if (auto table = table_.lock()) table->Remove(id);
    table_.reset();
}

bool Connection::Connected() const {
    if (id_ == 0) return false;
    auto table = table_.lock();
    return table && table->Contains(id_);
}

bool Connection::BelongsTo(const detail::ListenerTable* table) const {
    if (id_ == 0) return false;
    auto mine = table_.lock();
    return mine.get() == table;
}

}  // namespace vora
