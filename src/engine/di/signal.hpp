#pragma once
// Signals with typed payloads. Dispatch calls the listeners synchronously in the order
// they were added and may be re-entered from a listener. A listener added during a
// dispatch first runs in the next one; a listener removed during a dispatch does not
// run afterwards in it. Listeners are owned by the Connection that AddListener returns.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/di/connection.hpp"

namespace vora {

/// A signal with zero to four payloads.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four payloads");

public:
    using Callback = std::function<void(Args...)>;

    Signal() : table_(std::make_shared<Table>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() = default;

    /// Adds a listener that runs on every dispatch until its connection goes.
    Connection AddListener(Callback callback) { return Add(std::move(callback), false); }
    /// Adds a listener that runs on the next dispatch only.
    Connection AddOnce(Callback callback) { return Add(std::move(callback), true); }
    /// Removes the listener of a connection of this signal.
    void RemoveListener(Connection& connection) {
        if (connection.BelongsTo(table_.get())) connection.Disconnect();
    }
    void RemoveAllListeners() { table_->RemoveAll(); }

    /// Calls every listener with the payloads.
    void Dispatch(Args... args) {
        // Held here, so a listener may destroy the signal itself.
        std::shared_ptr<Table> table = table_;
        table->Run(args...);
    }

    std::size_t ListenerCount() const { return table_->live; }
    bool Empty() const { return table_->live == 0; }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
        bool once;
        bool alive;
    };

    struct Table final : detail::ListenerTable {
        // A deque keeps references to entries stable while listeners append.
        std::deque<Entry> entries;
        std::uint64_t nextId = 1;
        std::size_t live = 0;
        int depth = 0;
        bool dirty = false;

        void Remove(std::uint64_t id) override {
            for (Entry& entry : entries) {
                if (entry.id == id) {
                    Kill(entry);
                    break;
                }
            }
            Compact();
        }
        bool Contains(std::uint64_t id) const override {
            for (const Entry& entry : entries)
                if (entry.id == id) return entry.alive;
            return false;
        }
        void RemoveAll() {
            for (Entry& entry : entries) Kill(entry);
            Compact();
        }
        void Kill(Entry& entry) {
            if (!entry.alive) return;
            entry.alive = false;
            --live;
            dirty = true;
        }
        /// Drops dead entries, never while a dispatch walks the list.
        void Compact() {
            if (depth > 0 || !dirty) return;
            std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
            dirty = false;
        }
        void Run(Args&... args) {
            struct Depth {
                Table& table;
                explicit Depth(Table& t) : table(t) { ++table.depth; }
                ~Depth() {
                    --table.depth;
                    table.Compact();
                }
            } depthGuard(*this);
            const std::size_t count = entries.size();
            for (std::size_t i = 0; i < count; ++i) {
                Entry& entry = entries[i];
                if (!entry.alive) continue;
                if (entry.once) Kill(entry);
                entry.callback(args...);
            }
        }
    };

    Connection Add(Callback callback, bool once) {
        if (!callback) return {};
        const std::uint64_t id = table_->nextId++;
        table_->entries.push_back(Entry{id, std::move(callback), once, true});
        ++table_->live;
        return Connection(std::weak_ptr<detail::ListenerTable>(table_), id);
    }

    std::shared_ptr<Table> table_;
};

}  // namespace vora
