/*
 * Keeps the table of bindings by type and decides who may bind what. Claim is the gate for a
 * module's binding: it makes an entry, diverts the binding when the type was already replaced, or
 * throws on a duplicate. Find answers a missing type with null, Require with an exception. The
 * table can also be listed for inspection, and InjectionVisitor hands out the payload values of a
 * dispatch.
 */
#include "engine/di/injector.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/type_name.hpp"

namespace vora {

Injector::~Injector() {
    // Owned instances go in reverse order of creation, so a later object that points at an
    // earlier one is gone first.
    std::vector<detail::BindingEntry*> owned;
    for (auto& [type, entry] : entries_)
        if (entry.owned) owned.push_back(&entry);
    // Entries created as 1, 2 and 3 are destroyed as 3, 2, 1.
    std::sort(owned.begin(), owned.end(), [](auto* a, auto* b) { return a->order > b->order; });
    for (auto* entry : owned) {
        // Cleared before the object is destroyed, so an entry looked up from its destructor no
        // longer offers the dying instance.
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

detail::BindingEntry& Injector::Claim(std::type_index type, std::string typeName) {
    detail::BindingEntry* existing = Find(type);
    if (!existing) {
        detail::BindingEntry& entry = Reset(type, std::move(typeName));
        // Holds the address of the module's name, not a copy, so that string must outlive the
        // entry.
        entry.boundBy = &CurrentModule();
        return entry;
    }
    // This passes once per replaced type: the first claim sets boundBy, so a second module
    // claiming the same type falls through to the throw below.
    if (existing->replacedBy && !existing->boundBy) {
        // The composition root replaced this type ahead of its owner: the owner is recorded and
        // its own binding goes to a scratch entry that nothing resolves.
        existing->boundBy = &CurrentModule();
        detail::BindingEntry fresh;
        fresh.typeName = std::move(typeName);
        // The scratch entry is shared, so the next diverted binding overwrites it; what it held
        // before is destroyed when this function returns.
        std::swap(discarded_, fresh);
        return discarded_;
    }
    const std::string first = existing->boundBy ? *existing->boundBy : *existing->replacedBy;
    throw GeneralError(typeName + " is bound twice: by " + first + " and by " + CurrentModule());
}

const std::string& Injector::CurrentModule() const {
    static const std::string outside = "outside any module";
    return module_ ? *module_ : outside;
}

std::vector<BindingRecord> Injector::Bindings() const {
    std::vector<BindingRecord> records;
    for (const auto& [type, entry] : entries_) {
        BindingRecord record;
        record.typeName = entry.typeName;
        record.implementationName = entry.implementationName;
        record.boundBy = entry.boundBy ? *entry.boundBy : "";
        record.replacedBy = entry.replacedBy ? *entry.replacedBy : "";
        record.single = entry.single;
        record.isEvent = entry.asEvent != nullptr;
        // Only an instance that already exists is asked for its event; listing the bindings
        // creates nothing.
        if (entry.asEvent && entry.instance) record.event = entry.asEvent(entry.instance);
        records.push_back(std::move(record));
    }
    std::sort(records.begin(), records.end(),
              [](const BindingRecord& a, const BindingRecord& b) { return a.typeName < b.typeName; });
    return records;
}

std::vector<std::string> Injector::UnclaimedReplacements() const {
    std::vector<std::string> unclaimed;
    for (const auto& [type, entry] : entries_)
        if (entry.replacedBy && !entry.boundBy)
            unclaimed.push_back(entry.typeName + " (replaced by " + *entry.replacedBy + ")");
    std::sort(unclaimed.begin(), unclaimed.end());
    return unclaimed;
}

void Injector::Erase(std::type_index type) {
    auto it = entries_.find(type);
    if (it == entries_.end()) return;
    // Moved out before the erase, so whatever the entry owns is destroyed on return, when a lookup
    // no longer finds the type.
    detail::BindingEntry gone = std::move(it->second);
    entries_.erase(it);
}

const void* InjectionVisitor::TakeSupplied(std::type_index type) {
    // Each value is given out once, in payload order. With two int payloads 3 and 5, the first
    // request for int gets 3, the second 5 and a third null.
    for (SuppliedValue& value : supplied_) {
        if (!value.taken && value.type == type) {
            value.taken = true;
            return value.value;
        }
    }
    return nullptr;
}

}  // namespace vora
