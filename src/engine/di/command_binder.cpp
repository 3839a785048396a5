/*
 * Runs dispatched commands and looks after those that outlive their run: Execute moves a retained
 * command into retained_, and Drop takes it out again and destroys it. Destroying the binder cuts
 * the listeners first, so no signal can start a command while the kept ones go.
 */
#include "engine/di/command_binder.hpp"

#include <algorithm>

namespace vora {

CommandBinder::~CommandBinder() {
    for (auto& [type, binding] : bindings_) binding->connection.Disconnect();
    // A retained command may release another while it is destroyed.
    std::vector<std::unique_ptr<Command>> gone = std::move(retained_);
    retained_.clear();
    for (auto& command : gone) command->binder_ = nullptr;
    gone.clear();
}

std::vector<CommandBinder::SignalCommands> CommandBinder::Bindings() const {
    std::vector<SignalCommands> all;
    for (const auto& [type, binding] : bindings_) {
        SignalCommands entry{binding->signalName, {}, {}};
        for (const auto& bound : binding->bound) {
            entry.commands.push_back(bound.command);
            entry.modules.push_back(*bound.module);
        }
        all.push_back(std::move(entry));
    }
    std::sort(all.begin(), all.end(),
              [](const SignalCommands& a, const SignalCommands& b) { return a.signal < b.signal; });
    return all;
}

const std::string& CommandBinder::ListenerName() {
    static const std::string name = "CommandBinder";
    return name;
}

void CommandBinder::Execute(std::unique_ptr<Command> command) {
    Command& ran = *command;
    ran.binder_ = this;
    ran.Execute();
    // Checked only after Execute() returns: a command not retained by then is destroyed with the
    // local pointer. Moving that pointer leaves the object where it is, so the reference stays
    // valid.
    if (ran.retained_) {
        ran.kept_ = true;
        retained_.push_back(std::move(command));
    }
}

void CommandBinder::Drop(Command* command) {
    auto it = std::find_if(retained_.begin(), retained_.end(),
                           [command](const std::unique_ptr<Command>& kept) { return kept.get() == command; });
    if (it == retained_.end()) return;
    // Moved out before the erase, so the command's destructor runs when the list is already
    // consistent and may drop another command.
    std::unique_ptr<Command> gone = std::move(*it);
    retained_.erase(it);
}

}  // namespace vora
