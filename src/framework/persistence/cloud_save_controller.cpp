/*
 * Keeps the listeners in an immutable list behind an atomic pointer: adding and removing publish a
 * changed copy, and dispatch walks the list it loaded. The returned subscription carries the
 * removal and holds the list weakly, so it may outlive the controller. Init makes a controller
 * reachable through the static Instance.
 */
#include "framework/persistence/cloud_save_controller.hpp"

#include <algorithm>
#include <utility>

namespace vora {
namespace {
CloudSaveController* instance = nullptr;
}

CloudSaveController::CloudSaveController() : onDataFetched_(std::make_shared<Listeners>()) {}

CloudSaveController::~CloudSaveController() {
    // Another controller may have taken the slot through a later Init; its pointer must survive
    // this destructor.
    if (instance == this) instance = nullptr;
}

Subscription CloudSaveController::AddOnDataFetched(Listener listener) {
    Listeners& listeners = *onDataFetched_;
    const uint64_t id = listeners.nextId.fetch_add(1);
    auto shared = std::make_shared<const Listener>(std::move(listener));
    std::shared_ptr<const List> current = listeners.list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back(Entry{id, shared});
        // A failed exchange reloads `current`, so the next pass copies the list another thread
        // published and neither change is lost.
        if (listeners.list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
            break;
    }
    std::weak_ptr<Listeners> weak = onDataFetched_;
    return Subscription([weak, id] {
        if (auto alive = weak.lock()) alive->Remove(id);
    });
}

void CloudSaveController::Listeners::Remove(uint64_t id) {
    std::shared_ptr<const List> current = list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        if (list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) break;
    }
}

void CloudSaveController::DispatchDataFetched() const {
    // The snapshot keeps its entries alive while listeners add or remove others; one removed
    // meanwhile is still called in this round.
    const std::shared_ptr<const List> snapshot = onDataFetched_->list.load();
    for (const Entry& entry : *snapshot)
        if (*entry.listener) (*entry.listener)();
}

std::size_t CloudSaveController::DataFetchedListenerCount() const {
    return onDataFetched_->list.load()->size();
}

void CloudSaveController::Init() {
    instance = this;
}

CloudSaveController* CloudSaveController::Instance() {
    return instance;
}

void CloudSaveController::Save() {}

void CloudSaveController::SaveData() {}

}  // namespace vora
