/*
 * Takes a snapshot of how a context's signals, bindings and mediators connect, and prints it as
 * text. DescribeWiring merges container bindings, named events and command bindings into one entry
 * per signal name; bindings that are not events go to a separate list. FormatWiring works from
 * that snapshot alone, without the context. WiringName labels a single event, preferring its own
 * name over its type's.
 */
#include "engine/di/wiring_map.hpp"

#include <algorithm>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/core/type_name.hpp"

namespace vora {
namespace {

// Searches backwards from the first '<', so qualifiers inside template arguments survive:
// "vora::Event<std::string>" has '<' at 11 and its last earlier "::" at 4, which gives
// "Event<std::string>".
std::string WithoutNamespaces(const std::string& full) {
    const auto end = full.find('<');
    const auto cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

void AddListeners(WiredSignal& signal, const EventBase& event) {
    for (const std::string* owner : event.ListenerOwners()) {
        // Compared by address, not by text. The command binder's own listener is left out because
        // its commands are listed separately.
        if (owner == &CommandBinder::ListenerName()) continue;
        ++signal.listeners[owner ? *owner : "(unnamed)"];
    }
}

}  // namespace

std::string WiringName(const EventBase& event) {
    if (event.Name()) return event.Name();
    // Demangling is slow; a recorder asks for the same few types over and over.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_index type(typeid(event));
    auto found = names.find(type);
    if (found == names.end()) {
        std::string name = WithoutNamespaces(TypeName(typeid(event)));
        // A bare template type says nothing about which signal this is, so "Signal<int>" becomes
        // an empty name. The empty result is cached too, and callers must expect it.
        if (name.starts_with("Event<") || name.starts_with("Signal<") || name.starts_with("VoraSignal<"))
            name.clear();
        found = names.emplace(type, std::move(name)).first;
    }
    return found->second;
}

// The result points into signals, so it holds only while that vector is unchanged.
const WiredSignal* WiringMap::Find(const std::string& signal) const {
    for (const WiredSignal& wired : signals)
        if (wired.name == signal) return &wired;
    return nullptr;
}

WiringMap DescribeWiring(Context& context) {
    WiringMap map;
    // Keyed by name, so a signal reported by several sources fills one entry, and the final list
    // comes out in name order.
    std::map<std::string, WiredSignal> signals;
    for (BindingRecord& record : context.injectionBinder().Bindings()) {
        if (!record.isEvent) {
            map.bindings.push_back(std::move(record));
            continue;
        }
        WiredSignal& signal = signals[WithoutNamespaces(record.typeName)];
        signal.name = WithoutNamespaces(record.typeName);
        signal.boundBy = record.boundBy;
        // event is null for a signal not made yet; it is still listed, just without listeners from
        // here.
        if (record.event) AddListeners(signal, *record.event);
    }
    for (const EventBase* event : EventBase::Named()) {
        WiredSignal& signal = signals[event->Name()];
        signal.name = event->Name();
        AddListeners(signal, *event);
    }
    for (const CommandBinder::SignalCommands& bound : context.commandBinder().Bindings()) {
        WiredSignal& signal = signals[bound.signal];
        signal.name = bound.signal;
        // commands and modules run in parallel: entry i of modules is the module for command i.
        for (std::size_t i = 0; i < bound.commands.size(); ++i)
            signal.commands.push_back(bound.commands[i] + " [" + bound.modules[i] + "]");
    }
    for (auto& [name, signal] : signals) map.signals.push_back(std::move(signal));
    // Bindings arrive ordered by full type name; the stable sort by short name keeps that order
    // between types that differ only in namespace.
    std::stable_sort(map.bindings.begin(), map.bindings.end(),
                     [](const BindingRecord& a, const BindingRecord& b) {
                         return WithoutNamespaces(a.typeName) < WithoutNamespaces(b.typeName);
                     });
    map.mediators = context.mediationBinder().Bindings();
    return map;
}

std::string FormatWiring(const WiringMap& map) {
    std::ostringstream out;
    out << "Signals: the commands each runs and who listens (a sender is found by the signal's name)\n";
    for (const WiredSignal& signal : map.signals) {
        out << "  " << signal.name;
        // Stays empty for a signal known only as a named event or through its commands.
        if (!signal.boundBy.empty()) out << "  [" << signal.boundBy << "]";
        out << "\n";
        for (const std::string& command : signal.commands) out << "    command   " << command << "\n";
        for (const auto& [owner, count] : signal.listeners) {
            out << "    listener  " << owner;
            if (count > 1) out << " x" << count;
            out << "\n";
        }
        if (!signal.Heard()) out << "    (nothing listens)\n";
    }
    out << "Bindings: type -> what it resolves to  [the module that bound it]\n";
    for (const BindingRecord& binding : map.bindings) {
        // A replaced single binding reads, for example, "Foo -> Bar (single)  [ModuleA; replaced
        // by ModuleB]"; with no owner yet, "(no module)" stands in place of ModuleA.
        out << "  " << WithoutNamespaces(binding.typeName) << " -> "
            << (binding.implementationName.empty() ? "(nothing)"
                                                   : WithoutNamespaces(binding.implementationName))
            << (binding.single ? " (single)" : "") << "  ["
            << (binding.boundBy.empty() ? "(no module)" : binding.boundBy);
        if (!binding.replacedBy.empty()) out << "; replaced by " << binding.replacedBy;
        out << "]\n";
    }
    out << "Mediated views: view -> mediator  [the module that bound it]\n";
    for (const MediationBinder::Record& mediated : map.mediators)
        out << "  " << mediated.view << " -> " << mediated.mediator << "  [" << mediated.module << "]\n";
    return out.str();
}

}  // namespace vora
