#pragma once
// A scoped subscription: the listener it stands for is removed when the connection dies.
#include <cstdint>
#include <memory>

namespace vora {

namespace detail {

/// The listener table of one signal, seen without its payload types.
class ListenerTable {
public:
    virtual ~ListenerTable() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;
};

}  // namespace detail

/// Move-only handle of one listener; removes it when destroyed or disconnected.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerTable> table, std::uint64_t id)
        : table_(std::move(table)), id_(id) {}
    Connection(Connection&& other) noexcept : table_(std::move(other.table_)), id_(other.id_) {
        other.id_ = 0;
    }
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Removes the listener; safe when the signal is already gone.
    void Disconnect();
    /// True while the listener is still attached to a living signal.
    bool Connected() const;
    /// True when this handle belongs to the given table.
    bool BelongsTo(const detail::ListenerTable* table) const;

private:
    std::weak_ptr<detail::ListenerTable> table_;
    std::uint64_t id_ = 0;
};

}  // namespace vora
