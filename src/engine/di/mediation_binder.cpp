/*
 * Attaches views to their mediators. Add stores a record per view and, once AttachPending has set
 * ready_, passes it straight to Attach; Unregister and the destructor end in Remove. records_
 * keeps registration order, and index_ holds list iterators into it, which stay valid while other
 * records come and go. Mediator callbacks may re-enter the binder, so its state is updated before
 * they run.
 */
#include "engine/di/mediation_binder.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/error.hpp"

namespace vora {

MediationBinder::~MediationBinder() {
    while (!records_.empty()) Remove(records_.begin());
}

void MediationBinder::AddFactory(std::type_index type, Factory factory) {
    auto [it, added] = factories_.emplace(type, factory);
    // emplace leaves an existing entry untouched, so the first binding stands and the error can
    // name both modules.
    if (added) return;
    throw GeneralError(*factory.view + " is mediated twice: by " + *it->second.module + " (" +
                       *it->second.mediator + ") and by " + *factory.module + " (" + *factory.mediator + ")");
}

std::vector<MediationBinder::Record> MediationBinder::Bindings() const {
    std::vector<Record> all;
    for (const auto& [type, factory] : factories_)
        all.push_back(Record{*factory.view, *factory.mediator, *factory.module});
    std::sort(all.begin(), all.end(), [](const Record& a, const Record& b) { return a.view < b.view; });
    return all;
}

void MediationBinder::Add(View& view, std::type_index type, ViewInjector injectView) {
    if (view.binder_ == this) return;
    if (view.binder_) view.binder_->Unregister(view);
    records_.push_back(Registered{&view, type, injectView, nullptr});
    auto record = std::prev(records_.end());
    index_[&view] = record;
    // Record, index entry and back pointer are all in place before Attach, so an Unregister made
    // from OnRegister finds the record.
    view.binder_ = this;
    if (ready_) Attach(record);
}

void MediationBinder::Attach(Records::iterator record) {
    record->attached = true;
    record->attaching = true;
    // The record stays registered without a mediator when injection fails.
    struct Done {
        Registered& record;
        ~Done() { record.attaching = false; }
    };
    {
        Done done{*record};
        record->injectView(injector_, *record->view);
        auto factory = factories_.find(record->type);
        if (factory != factories_.end()) {
            ListenerOwner owner(factory->second.mediator);
            record->mediator = factory->second.make(injector_, *record->view);
            record->mediator->OnRegister();
        }
    }
    // The view went away while its mediator was registering: finish the removal now.
    if (record->removeAfterAttach) Remove(record);
}

void MediationBinder::Unregister(View& view) {
    auto it = index_.find(&view);
    if (it == index_.end()) return;
    Records::iterator record = it->second;
    if (record->attaching) {
        // Its mediator is inside OnRegister; the view itself may be gone before that returns.
        index_.erase(it);
        view.binder_ = nullptr;
        record->removeAfterAttach = true;
        return;
    }
    Remove(record);
}

void MediationBinder::Remove(Records::iterator record) {
    // After a deferred removal the index entry is already gone and the view may be destroyed, so
    // its pointer must not be followed.
    if (!record->removeAfterAttach) {
        index_.erase(record->view);
        record->view->binder_ = nullptr;
    }
    // Moved out first, the mediator outlives its record: when OnRemove runs the view already
    // counts as unregistered, and a nested Unregister returns early.
    std::unique_ptr<Mediator> mediator = std::move(record->mediator);
    records_.erase(record);
    if (mediator) mediator->OnRemove();
}

void MediationBinder::AttachPending() {
    ready_ = true;
    // A snapshot, because OnRegister may add or drop views. The pointers serve only as lookup
    // keys: with A, B and C queued, if A's OnRegister unregisters B, B is missing from index_ and
    // skipped, and C still attaches.
    std::vector<const View*> queued;
    for (const Registered& record : records_)
        if (!record.attached) queued.push_back(record.view);
    for (const View* view : queued) {
        auto it = index_.find(view);
        if (it != index_.end() && !it->second->attached) Attach(it->second);
    }
}

Mediator* MediationBinder::GetMediator(const View& view) const {
    auto it = index_.find(&view);
    return it == index_.end() ? nullptr : it->second->mediator.get();
}

}  // namespace vora
