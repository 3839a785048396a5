/*
 * Keeps script commands as factories by name and compiles a parsed line by running the factory its
 * command word selects.
 */
#include "engine/app/script_command_registry.hpp"

namespace vora {

void ScriptCommandRegistry::Register(const std::string& name, ScriptCommandFactory factory) {
    if (name.empty()) throw ArgumentError("[App] A script command needs a name");
    if (!factory) throw ArgumentError("[App] Script command '" + name + "' needs a factory");
    factories_[name] = std::move(factory);
}

bool ScriptCommandRegistry::Has(const std::string& name) const {
    return factories_.contains(name);
}

std::vector<std::string> ScriptCommandRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

ScriptStep ScriptCommandRegistry::Compile(const ScriptLine& line) const {
    const auto it = factories_.find(line.command);
    if (it == factories_.end()) throw ScriptError("unknown command '" + line.command + "'");
    ScriptStep step = it->second(line);
    // An empty std::function would otherwise throw std::bad_function_call on its first frame,
    // which is no ScriptError, so the runner would not add the line to it.
    if (!step) throw ScriptError("command '" + line.command + "' made no step");
    return step;
}

}  // namespace vora
