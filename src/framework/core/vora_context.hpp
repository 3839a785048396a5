#pragma once
// The generic application context: a fixed list of modules mapped, then initialised,
// in the order added; the context initializer T runs last.
//
//   add core components   the container and both binding tables
//   map bindings          AddModules(); per module: inject, MapBindings(); hook MapBindings()
//   post bindings         per module: Initialize(); attach waiting views; hook PostBindings();
//                         inject and run the initializer
//   launch
//
// While a module maps its bindings and while it initialises, the container knows it by its type
// name: a type, a command or a mediator bound twice names both modules, and what the module
// listens to carries its name in the wiring map. A replacement the composition root made for a
// type no module binds fails the start.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/event.hpp"
#include "engine/core/type_name.hpp"
#include "engine/di/context.hpp"
#include "framework/core/icontext_initializer.hpp"
#include "framework/core/icontext_module.hpp"

namespace vora {

/// Context over an initializer type T (an IContextInitializer with a parameterless constructor).
template <class T>
class VoraContext : public Context {
    static_assert(std::is_base_of_v<IContextInitializer, T>,
                  "the initializer implements IContextInitializer");
    static_assert(std::is_default_constructible_v<T>, "the initializer needs a parameterless constructor");

public:
    /// Entered once each, in this order.
    enum class Stage {
        Constructed,
        CoreComponentsAdded,
        BindingsMapped,
        ModulesInitialized,
        InitializerRun,
        Launched
    };

    explicit VoraContext(ContextView* view = nullptr) : Context(view) {}

    /// Made when the context is made; injected and run at the end of post-binding.
    T contextInitializer;

    /// The modules in the order they were added.
    const std::vector<std::unique_ptr<IContextModule>>& modules() const { return modules_; }
    Stage stage() const { return stage_; }

protected:
    /// Runs after every module has mapped its bindings.
    virtual void MapBindings() {}
    /// Runs after the modules are initialised and waiting views attached.
    virtual void PostBindings() {}
    /// Adds the modules, in their fixed order, with Add<TModule>().
    virtual void AddModules() {}

    /// Makes a module and appends it; only inside AddModules.
    template <class TModule>
    TModule& Add() {
        static_assert(std::is_base_of_v<IContextModule, TModule>, "a module implements IContextModule");
        if (!adding_) throw GeneralError("Modules are added only in AddModules");
        auto module = std::make_unique<TModule>();
        TModule& added = *module;
        modules_.push_back(std::move(module));
        names_.push_back(&StableTypeName<TModule>());
        injectors_.push_back(
            [](Injector& injector, IContextModule& m) { injector.InjectInto(static_cast<TModule&>(m)); });
        return added;
    }

private:
    using ModuleInjector = void (*)(Injector&, IContextModule&);

    void OnAddCoreComponents() final {
        Context::OnAddCoreComponents();
        stage_ = Stage::CoreComponentsAdded;
    }
    void OnMapBindings() final {
        Context::OnMapBindings();
        adding_ = true;
        try {
            AddModules();
        } catch (...) {
            adding_ = false;
            throw;
        }
        adding_ = false;
        for (std::size_t i = 0; i < modules_.size(); ++i) {
            Injector::ModuleScope scope(injectionBinder(), *names_[i]);
            injectors_[i](injectionBinder(), *modules_[i]);
            modules_[i]->MapBindings();
        }
        {
            Injector::ModuleScope scope(injectionBinder(), StableTypeName<Context>());
            MapBindings();
        }
        const std::vector<std::string> unclaimed = injectionBinder().UnclaimedReplacements();
        if (!unclaimed.empty()) {
            std::string list;
            for (const std::string& type : unclaimed) list += (list.empty() ? "" : ", ") + type;
            throw GeneralError("Replaced, but bound by no module: " + list);
        }
        stage_ = Stage::BindingsMapped;
    }
    void OnPostBindings() final {
        for (std::size_t i = 0; i < modules_.size(); ++i) {
            Injector::ModuleScope scope(injectionBinder(), *names_[i]);
            ListenerOwner owner(names_[i]);
            modules_[i]->Initialize();
        }
        stage_ = Stage::ModulesInitialized;
        Context::OnPostBindings();
        PostBindings();
        injectionBinder().InjectInto(contextInitializer);
        {
            Injector::ModuleScope scope(injectionBinder(), StableTypeName<T>());
            ListenerOwner owner(&StableTypeName<T>());
            contextInitializer.InitializeContext();
        }
        stage_ = Stage::InitializerRun;
    }
    void OnLaunch() final {
        Context::OnLaunch();
        stage_ = Stage::Launched;
    }

    std::vector<std::unique_ptr<IContextModule>> modules_;
    std::vector<ModuleInjector> injectors_;
    std::vector<const std::string*> names_;
    Stage stage_ = Stage::Constructed;
    bool adding_ = false;
};

}  // namespace vora
