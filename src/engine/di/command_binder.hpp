#pragma once
// The signal-to-command table. Binding a signal type makes sure the signal is a single
// instance in the container and listens to it; each dispatch then makes a new object
// of every bound command, in the order the commands were added, injects the payload
// values by type and the container's bindings, and runs Execute(). A command is bound to a
// signal once, by one module: binding the same command to the same signal again throws,
// naming both modules.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/command.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"

namespace vora {

namespace detail {

struct CommandBindingBase {
    virtual ~CommandBindingBase() = default;
    Connection connection;
    std::string signalName;
    /// The bound commands in run order, each with the module that bound it.
    struct Bound {
        std::string command;
        const std::string* module;
    };
    std::vector<Bound> bound;
};

}  // namespace detail

/// The commands bound to one signal type.
template <class... Args>
class CommandBinding final : public detail::CommandBindingBase {
public:
    explicit CommandBinding(CommandBinder& binder) : binder_(binder) {}

    /// Appends a command type; it runs after those added before it.
    template <class C>
    CommandBinding& To();
    std::size_t CommandCount() const { return runners_.size(); }

    /// Runs every bound command once with these payloads.
    void Run(const Args&... args) {
        // Commands bound while this runs join from the next dispatch on.
        const std::size_t count = runners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Runner runner = runners_[i];
            runner(binder_, args...);
        }
    }

private:
    using Runner = void (*)(CommandBinder&, const Args&...);
    template <class C>
    static void RunCommand(CommandBinder& binder, const Args&... args);

    CommandBinder& binder_;
    std::vector<Runner> runners_;
};

/// The signal-to-command table.
class CommandBinder {
public:
    explicit CommandBinder(Injector& injector) : injector_(injector) {}
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    /// The binding of signal type S, made (and S bound as a single instance) if there is none.
    template <class S>
    auto& GetOrCreateBinding();
    /// Removes the binding of S; its commands no longer run.
    template <class S>
    void Unbind();
    template <class S>
    bool IsBound() const {
        return bindings_.count(typeid(S)) != 0;
    }

    /// The commands of one signal, for the wiring map.
    struct SignalCommands {
        std::string signal;
        std::vector<std::string> commands;
        std::vector<std::string> modules;
    };
    /// Every signal with commands, in signal-name order.
    std::vector<SignalCommands> Bindings() const;
    /// The owner name of the binder's own listener on each signal.
    static const std::string& ListenerName();

    /// Commands that retained themselves and have not released yet.
    std::size_t RetainedCount() const { return retained_.size(); }
    Injector& injector() { return injector_; }

    /// Runs a made and injected command, keeping it if it retains itself.
    void Execute(std::unique_ptr<Command> command);

private:
    friend class Command;
    void Drop(Command* command);

    template <class... Args>
    static CommandBinding<Args...>& Hook(CommandBinder& binder, Signal<Args...>& signal,
                                         std::type_index type);

    Injector& injector_;
    std::unordered_map<std::type_index, std::shared_ptr<detail::CommandBindingBase>> bindings_;
    std::vector<std::unique_ptr<Command>> retained_;
};

// --- implementation --------------------------------------------------------------------------

template <class... Args>
template <class C>
CommandBinding<Args...>& CommandBinding<Args...>::To() {
    static_assert(std::is_base_of_v<Command, C>, "a bound command derives from Command");
    static_assert(std::is_default_constructible_v<C>, "a bound command needs a parameterless constructor");
    const std::string name = ShortTypeName<C>();
    const std::string& module = binder_.injector().CurrentModule();
    for (const Bound& earlier : bound)
        if (earlier.command == name)
            throw GeneralError(name + " is bound to " + signalName + " twice: by " + *earlier.module +
                               " and by " + module);
    runners_.push_back(&RunCommand<C>);
    bound.push_back(Bound{name, &module});
    return *this;
}

template <class... Args>
template <class C>
void CommandBinding<Args...>::RunCommand(CommandBinder& binder, const Args&... args) {
    auto command = std::make_unique<C>();
    SuppliedValue supplied[sizeof...(Args) + 1] = {SuppliedValue{typeid(Args), &args}...,
                                                   SuppliedValue{typeid(void), nullptr}};
    binder.injector().InjectInto(*command, std::span<SuppliedValue>(supplied, sizeof...(Args)));
    binder.Execute(std::move(command));
}

template <class S>
auto& CommandBinder::GetOrCreateBinding() {
    // A signal no module has bound yet is bound here, by the module that binds its first command.
    if (!injector_.IsBound<S>()) injector_.Bind<S>().ToSingleton();
    auto& binding = Hook(*this, injector_.Get<S>(), typeid(S));
    if (binding.signalName.empty()) binding.signalName = ShortTypeName<S>();
    return binding;
}

template <class... Args>
CommandBinding<Args...>& CommandBinder::Hook(CommandBinder& binder, Signal<Args...>& signal,
                                             std::type_index type) {
    auto it = binder.bindings_.find(type);
    if (it != binder.bindings_.end()) return static_cast<CommandBinding<Args...>&>(*it->second);
    auto binding = std::make_shared<CommandBinding<Args...>>(binder);
    std::weak_ptr<CommandBinding<Args...>> weak = binding;
    ListenerOwner owner(&ListenerName());
    binding->connection = signal.AddListener([weak](Args... args) {
        // Held for the run, so a command may unbind its own signal.
        if (auto alive = weak.lock()) alive->Run(args...);
    });
    binder.bindings_.emplace(type, binding);
    return *binding;
}

template <class S>
void CommandBinder::Unbind() {
    auto it = bindings_.find(typeid(S));
    if (it == bindings_.end()) return;
    std::shared_ptr<detail::CommandBindingBase> gone = std::move(it->second);
    bindings_.erase(it);
    gone->connection.Disconnect();
}

}  // namespace vora
