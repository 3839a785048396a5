#pragma once
// The cloud-save seam. Without a cloud store its saves do nothing; listeners of
// fetched data can still be added and removed from any thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/event.hpp"

namespace vora {

/// Coordinates uploads and fetches of the cloud-saveable records.
class CloudSaveController {
public:
    using Listener = std::function<void()>;

    CloudSaveController();
    /// Clears Instance when it is this controller.
    ~CloudSaveController();
    CloudSaveController(const CloudSaveController&) = delete;
    CloudSaveController& operator=(const CloudSaveController&) = delete;

    /// Adds a listener for fetched cloud data; it is removed when the subscription goes. Thread-safe.
    Subscription AddOnDataFetched(Listener listener);
    /// Calls every listener of fetched data, in the order added.
    void DispatchDataFetched() const;
    /// Number of listeners of fetched data.
    std::size_t DataFetchedListenerCount() const;

    /// Makes this controller the Instance.
    void Init();
    /// The initialised controller, or none.
    static CloudSaveController* Instance();

    /// Uploads the cloud-saveable records; nothing without a cloud store.
    static void Save();
    /// Uploads the collected data; nothing without a cloud store.
    static void SaveData();

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<const Listener> listener;
    };
    using List = std::vector<Entry>;
    struct Listeners {
        // Replaced whole with a compare-and-exchange loop; readers take a snapshot.
        std::atomic<std::shared_ptr<const List>> list{std::make_shared<const List>()};
        std::atomic<uint64_t> nextId{1};
        void Remove(uint64_t id);
    };

    std::shared_ptr<Listeners> onDataFetched_;
};

}  // namespace vora
