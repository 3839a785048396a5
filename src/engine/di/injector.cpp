#include "engine/di/injector.hpp"

#include <algorithm>
#include <vector>

namespace vora {

Injector::~Injector() {
    // Owned instances go in reverse order of creation, so a later object that points at an
    // earlier one is gone first.
    std::vector<detail::BindingEntry*> owned;
    for (auto& [type, entry] : entries_)
        if (entry.owned) owned.push_back(&entry);
    std::sort(owned.begin(), owned.end(), [](auto* a, auto* b) { return a->order > b->order; });
    for (auto* entry : owned) {
        entry->instance = nullptr;
        entry->owned.reset();
    }
}

detail::BindingEntry* Injector::Find(std::type_index type) const {
    auto it = entries_.find(type);
    return it == entries_.end() ? nullptr : const_cast<detail::BindingEntry*>(&it->second);
}

detail::BindingEntry& Injector::Require(const std::type_info& type) {
    auto it = entries_.find(std::type_index(type));
    if (it == entries_.end()) throw GeneralError("No binding for type " + TypeName(type));
    return it->second;
}

detail::BindingEntry& Injector::Reset(std::type_index type, std::string typeName) {
    // The old entry (and what it owns) goes only after the new one is in place.
    detail::BindingEntry fresh;
    fresh.typeName = std::move(typeName);
    detail::BindingEntry& entry = entries_[type];
    std::swap(entry, fresh);
    return entry;
}

void Injector::Erase(std::type_index type) {
    auto it = entries_.find(type);
    if (it == entries_.end()) return;
    detail::BindingEntry gone = std::move(it->second);
    entries_.erase(it);
}

const void* InjectionVisitor::TakeSupplied(std::type_index type) {
    for (SuppliedValue& value : supplied_) {
        if (!value.taken && value.type == type) {
            value.taken = true;
            return value.value;
        }
    }
    return nullptr;
}

}  // namespace vora
