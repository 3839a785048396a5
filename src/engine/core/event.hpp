#pragma once
// The one event type of the code base. An Event calls its listeners synchronously in the order
// they were added and may be re-entered from a listener. A listener added during a dispatch first
// runs in the next one; a listener removed during a dispatch does not run afterwards in it.
// Every listener is owned by the Connection that AddListener returns: it goes when its owner's
// connection (or ConnectionGroup) goes, so no listener outlives the object that added it.
//
// For the wiring map each listener remembers who added it (the ListenerOwner in scope then), and
// a DispatchRecorder, when one is installed, hears of every dispatch and of its end. Both are off
// by default; with no recorder a dispatch costs two pointer tests more.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vora {

namespace detail {

/// The listener table of one event, seen without its payload types.
class ListenerTable {
public:
    virtual ~ListenerTable() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Contains(std::uint64_t id) const = 0;
};

/// The table of a registration that is not a listener of an event (a frame hook, an input
/// sink): removing its one entry runs the release function once.
class ReleaseTable final : public ListenerTable {
public:
    explicit ReleaseTable(std::function<void()> release) : release_(std::move(release)) {}
    void Remove(std::uint64_t) override {
        if (auto release = std::exchange(release_, {})) release();
    }
    bool Contains(std::uint64_t) const override { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

}  // namespace detail

/// Move-only handle of one listener; removes it when destroyed or disconnected.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerTable> table, std::uint64_t id)
        : table_(std::move(table)), id_(id) {}
    /// A registration of something other than an event: `release` runs once when it ends.
    explicit Connection(std::function<void()> release) {
        if (!release) return;
        held_ = std::make_shared<detail::ReleaseTable>(std::move(release));
        table_ = held_;
        id_ = 1;
    }
    Connection(Connection&& other) noexcept
        : table_(std::move(other.table_)), held_(std::move(other.held_)), id_(other.id_) {
        other.id_ = 0;
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            table_ = std::move(other.table_);
            held_ = std::move(other.held_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Removes the listener; safe when the event is already gone.
    void Disconnect() {
        if (id_ == 0) return;
        const std::uint64_t id = std::exchange(id_, 0);
        if (auto table = table_.lock()) table->Remove(id);
        table_.reset();
        held_.reset();
    }
    /// True while the listener is still attached to a living event.
    bool Connected() const {
        if (id_ == 0) return false;
        auto table = table_.lock();
        return table && table->Contains(id_);
    }
    /// True when this handle belongs to the given table.
    bool BelongsTo(const detail::ListenerTable* table) const {
        if (id_ == 0) return false;
        return table_.lock().get() == table;
    }

private:
    std::weak_ptr<detail::ListenerTable> table_;
    // Only for a release function: the table nothing else owns.
    std::shared_ptr<detail::ListenerTable> held_;
    std::uint64_t id_ = 0;
};

/// The connections of one owner (a mediator, a model, a module), removed together.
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

/// Names who adds listeners while it is in scope (a module, a mediator, a model being made).
/// The name must outlive every listener added under it (a literal or a static string).
class ListenerOwner {
public:
    explicit ListenerOwner(const std::string* name) : previous_(std::exchange(current_, name)) {}
    ~ListenerOwner() { current_ = previous_; }
    ListenerOwner(const ListenerOwner&) = delete;
    ListenerOwner& operator=(const ListenerOwner&) = delete;

    /// The owner in scope, or nullptr.
    static const std::string* Current() { return current_; }

private:
    const std::string* previous_;
    static inline thread_local const std::string* current_ = nullptr;
};

class EventBase;

/// Hears of every dispatch while installed (the wiring check's record of what was sent).
class DispatchRecorder {
public:
    DispatchRecorder() = default;
    DispatchRecorder(const DispatchRecorder&) = delete;
    DispatchRecorder& operator=(const DispatchRecorder&) = delete;
    virtual ~DispatchRecorder() = default;
    virtual void Sent(const EventBase& event) = 0;
    /// The dispatch last Sent that is still running has called all its listeners: a Sent between a
    /// dispatch's Sent and its Ended came from inside it. Not called when the recorder was taken
    /// out during the dispatch; a recorder put in during one hears an Ended it had no Sent for.
    virtual void Ended() {}

    /// Installs a recorder for the lifetime of the scope (one at a time).
    class Scope {
    public:
        explicit Scope(DispatchRecorder& recorder) : previous_(std::exchange(active_, &recorder)) {}
        ~Scope() { active_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DispatchRecorder* previous_;
    };
    static DispatchRecorder* Active() { return active_; }

private:
    static inline thread_local DispatchRecorder* active_ = nullptr;
};

/// What every event has whatever its payloads: a name for the wiring map and its listeners' owners.
class EventBase {
public:
    EventBase() = default;
    /// A member event names itself ("GameplayFlowHooks::ShowLevelPackReward"); the name is a
    /// literal. Named events are listed (Named) while they exist.
    explicit EventBase(const char* name) : name_(name) {
        next_ = firstNamed_;
        if (next_) next_->previous_ = this;
        firstNamed_ = this;
    }
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual ~EventBase() {
        if (!name_) return;
        if (previous_)
            previous_->next_ = next_;
        else
            firstNamed_ = next_;
        if (next_) next_->previous_ = previous_;
    }

    /// Every named event that exists now, the latest first.
    static std::vector<const EventBase*> Named() {
        std::vector<const EventBase*> all;
        for (const EventBase* event = firstNamed_; event; event = event->next_) all.push_back(event);
        return all;
    }

    /// The given name, or nullptr (an event that is its own type is named by its type).
    const char* Name() const { return name_; }
    /// The owners of the live listeners in the order added; nullptr for a listener added outside
    /// any ListenerOwner.
    virtual std::vector<const std::string*> ListenerOwners() const = 0;
    virtual std::size_t ListenerCount() const = 0;
    bool Empty() const { return ListenerCount() == 0; }

private:
    const char* name_ = nullptr;
    EventBase* previous_ = nullptr;
    EventBase* next_ = nullptr;
    // Named events are made and destroyed on the main thread, as all wiring is.
    static inline EventBase* firstNamed_ = nullptr;
};

/// An event with zero to four payloads.
template <class... Args>
class Event : public EventBase {
    static_assert(sizeof...(Args) <= 4, "an event carries at most four payloads");

public:
    using Callback = std::function<void(Args...)>;

    Event() : table_(std::make_shared<Table>()) {}
    explicit Event(const char* name) : EventBase(name), table_(std::make_shared<Table>()) {}

    /// Adds a listener that runs on every dispatch until its connection goes.
    Connection AddListener(Callback callback) { return Add(std::move(callback), false); }
    /// Adds a listener that runs on the next dispatch only.
    Connection AddOnce(Callback callback) { return Add(std::move(callback), true); }
    /// Removes the listener of a connection of this event.
    void RemoveListener(Connection& connection) {
        if (connection.BelongsTo(table_.get())) connection.Disconnect();
    }
    void RemoveAllListeners() { table_->RemoveAll(); }

    /// Calls every listener with the payloads.
    void Dispatch(Args... args) {
        if (DispatchRecorder* recorder = DispatchRecorder::Active()) [[unlikely]]
            recorder->Sent(*this);
        // Held here, so a listener may destroy the event itself.
        std::shared_ptr<Table> table = table_;
        table->Run(args...);
        // Read again: a listener may have taken the recorder out. `this` may be gone by now.
        if (DispatchRecorder* recorder = DispatchRecorder::Active()) [[unlikely]]
            recorder->Ended();
    }

    std::size_t ListenerCount() const override { return table_->live; }
    std::vector<const std::string*> ListenerOwners() const override {
        std::vector<const std::string*> owners;
        for (const Entry& entry : table_->entries)
            if (entry.alive) owners.push_back(entry.owner);
        return owners;
    }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
        const std::string* owner;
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
        table_->entries.push_back(Entry{id, std::move(callback), ListenerOwner::Current(), once, true});
        ++table_->live;
        return Connection(std::weak_ptr<detail::ListenerTable>(table_), id);
    }

    std::shared_ptr<Table> table_;
};

}  // namespace vora
