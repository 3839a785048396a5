#pragma once
// The map of a context's wiring: for each signal (each bound event type and each named member
// event) the commands bound to it and who listens, for each other bound type what it resolves to
// and which module bound it, for each mediated view its mediator. Listeners are named by the owner
// that was in scope when they were added (a module, a mediator, a model); the command binder's own
// listener is shown as the signal's commands.
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/context.hpp"

namespace vora {

/// One signal of the map.
struct WiredSignal {
    std::string name;
    /// The module that bound it; empty for a named member event.
    std::string boundBy;
    /// "Command [Module]" in run order.
    std::vector<std::string> commands;
    /// Listener owner -> how many of its listeners there are ("(unnamed)" for none).
    std::map<std::string, int> listeners;
    bool Heard() const { return !commands.empty() || !listeners.empty(); }
};

/// The wiring of a context at one moment.
struct WiringMap {
    std::vector<WiredSignal> signals;
    std::vector<BindingRecord> bindings;
    std::vector<MediationBinder::Record> mediators;

    const WiredSignal* Find(const std::string& signal) const;
};

/// The name the map gives an event: its own name, else its type without namespaces; empty for an
/// unnamed event of no type of its own (a plain Event<...> member).
std::string WiringName(const EventBase& event);

/// Reads the wiring of a context (and the named events that exist).
WiringMap DescribeWiring(Context& context);

/// The map as text, one line an entry, in name order.
std::string FormatWiring(const WiringMap& map);

}  // namespace vora
