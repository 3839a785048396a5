#pragma once
// The injection container. Types are bound to themselves, to an implementation or
// to a value; a single-instance binding makes one shared object on first use.
//
// C++ has no reflection, so an injectable class lists its injected members once:
//
//   class LoadGameplayCommand : public VoraCommand {
//   public:
//       Tuple<int, int> level{-1, -1};                      // value: the signal's payload of that type
//       framework::GameplayModel* gameplayModel = nullptr;  // pointer: the container's instance
//       VORA_INJECT(level, gameplayModel)
//   };
//
// A member is filled from the values supplied with the injection first (signal
// payloads, a mediator's view), matched by type and taken in order, then from the
// container: a `T*` member gets the address of the instance bound to T, a value
// member a copy of it. A type that is not bound fails loudly with its name.
//
// Each type is bound once, by the module that owns it (the context names the module while it
// maps, see ModuleScope); a second Bind of the same type throws, naming both modules. The
// composition root replaces a binding only explicitly, with Replace: made before the owner binds,
// the replacement stands and the owner's later Bind is recorded but has no effect.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/error.hpp"
#include "engine/core/event.hpp"
#include "engine/di/type_name.hpp"

namespace vora {

/// A value handed to one injection ahead of the container.
struct SuppliedValue {
    std::type_index type;
    const void* value;
    bool taken = false;
};

class Injector;

/// Fills the members an object lists in its Inject(visitor).
class InjectionVisitor {
public:
    InjectionVisitor(Injector& injector, std::span<SuppliedValue> supplied)
        : injector_(injector), supplied_(supplied) {}

    template <class... F>
    void operator()(F&... fields) {
        (Fill(fields), ...);
    }
    /// The container, for a member that is filled only when its type is bound.
    Injector& Container() { return injector_; }

private:
    template <class F>
    void Fill(F& field);
    const void* TakeSupplied(std::type_index type);

    Injector& injector_;
    std::span<SuppliedValue> supplied_;
};

/// A class that lists its injected members.
template <class T>
concept Injectable = requires(T& object, InjectionVisitor& visitor) {
    object.Inject(visitor);
};

namespace detail {

struct BindingEntry {
    std::string typeName;
    /// What the type resolves to: the implementation's type, or the bound value's.
    std::string implementationName;
    /// The module that bound the type; empty while only a replacement exists.
    const std::string* boundBy = nullptr;
    /// Who replaced the owner's binding, or nullptr.
    const std::string* replacedBy = nullptr;
    /// The bound object as an event, for a type that is one (signals).
    EventBase* (*asEvent)(void*) = nullptr;
    bool single = false;
    /// The T* handed out by Get, once there is one.
    void* instance = nullptr;
    std::shared_ptr<void> owned;
    std::uint64_t order = 0;
    /// Makes a new injected instance; given an entry, stores it there before injecting so that
    /// single instances may point at each other.
    std::function<std::shared_ptr<void>(Injector&, BindingEntry*)> create;
};

}  // namespace detail

/// Fluent set-up of one binding (returned by Injector::Bind).
template <class T>
class Binding {
public:
    /// Resolves T to a new U (U derives from T).
    template <class U>
    Binding& To();
    /// Resolves T to an object the caller keeps alive.
    Binding& ToValue(T& value);
    /// Resolves T to an object the container owns from now on.
    Binding& ToValue(std::unique_ptr<T> value);
    /// One shared object, made and injected on first use.
    Binding& ToSingleton();

private:
    friend class Injector;
    Binding(Injector& injector, detail::BindingEntry& entry) : injector_(injector), entry_(entry) {}

    Injector& injector_;
    detail::BindingEntry& entry_;
};

/// What the wiring map shows of one binding.
struct BindingRecord {
    std::string typeName;
    std::string implementationName;
    std::string boundBy;
    std::string replacedBy;
    bool single = false;
    /// The bound object when it is an event that exists, else nullptr.
    const EventBase* event = nullptr;
    /// True when the bound type is an event (made or not yet).
    bool isEvent = false;
};

/// The injection container.
class Injector {
public:
    /// Names the module that binds while it is in scope. The name must outlive the injector's
    /// use of it (a static string: see StableTypeName).
    class ModuleScope {
    public:
        ModuleScope(Injector& injector, const std::string& module)
            : injector_(injector), previous_(std::exchange(injector.module_, &module)) {}
        ~ModuleScope() { injector_.module_ = previous_; }
        ModuleScope(const ModuleScope&) = delete;
        ModuleScope& operator=(const ModuleScope&) = delete;

    private:
        Injector& injector_;
        const std::string* previous_;
    };

    Injector() = default;
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// Binds T to itself; a type already bound by another binding throws GeneralError naming both
    /// modules (unless it was replaced ahead of its owner, see Replace).
    template <class T>
    Binding<T> Bind();
    /// Replaces the binding of T, made or still to come: the composition root's explicit way to put
    /// a platform's object or a test's fake in place of a module's own. Replacing twice throws.
    template <class T>
    Binding<T> Replace();
    /// Removes the binding of T (and the instance it owns).
    template <class T>
    void Unbind() {
        Erase(typeid(T));
    }
    template <class T>
    bool IsBound() const {
        return Find(typeid(T)) != nullptr;
    }

    /// The single instance or value bound to T; throws GeneralError naming T if there is none.
    template <class T>
    T& Get();
    /// As Get, but nullptr when T is not bound.
    template <class T>
    T* TryGet() {
        return IsBound<T>() ? &Get<T>() : nullptr;
    }
    /// A new injected instance of whatever T is bound to (for bindings without a single instance).
    template <class T>
    std::shared_ptr<T> Make();

    /// The module binding now ("outside any module" when none is named).
    const std::string& CurrentModule() const;
    /// Every binding, in type-name order.
    std::vector<BindingRecord> Bindings() const;
    /// The types replaced ahead of an owner that never bound them (a stale replacement).
    std::vector<std::string> UnclaimedReplacements() const;

    /// Fills the injected members of an existing object.
    template <class T>
    void InjectInto(T& object) {
        InjectInto(object, {});
    }
    /// Fills the injected members, preferring the supplied values.
    template <class T>
    void InjectInto(T& object, std::span<SuppliedValue> supplied) {
        if constexpr (Injectable<T>) {
            InjectionVisitor visitor(*this, supplied);
            object.Inject(visitor);
        }
    }

private:
    template <class T>
    friend class Binding;

    detail::BindingEntry* Find(std::type_index type) const;
    detail::BindingEntry& Require(const std::type_info& type);
    detail::BindingEntry& Reset(std::type_index type, std::string typeName);
    /// The entry a Bind writes to: a new one, or a scratch entry when a replacement stands.
    detail::BindingEntry& Claim(std::type_index type, std::string typeName);
    void Erase(std::type_index type);
    std::uint64_t NextOrder() { return ++order_; }
    template <class T>
    static void MarkEvent(detail::BindingEntry& entry) {
        if constexpr (std::is_base_of_v<EventBase, T>)
            entry.asEvent = [](void* object) -> EventBase* { return static_cast<T*>(object); };
    }

    std::unordered_map<std::type_index, detail::BindingEntry> entries_;
    // Takes the owner's binding of a replaced type; dropped on the next such binding.
    detail::BindingEntry discarded_;
    const std::string* module_ = nullptr;
    std::uint64_t order_ = 0;
};

// --- implementation --------------------------------------------------------------------------

template <class T>
template <class U>
Binding<T>& Binding<T>::To() {
    static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>, "the implementation must derive from T");
    static_assert(std::is_default_constructible_v<U> && !std::is_abstract_v<U>,
                  "the implementation needs a parameterless constructor");
    entry_.instance = nullptr;
    entry_.owned.reset();
    entry_.implementationName = TypeName<U>();
    entry_.create = [](Injector& injector, detail::BindingEntry* entry) -> std::shared_ptr<void> {
        // What the new object listens to while it is made and injected is the object's own.
        ListenerOwner owner(&StableTypeName<U>());
        auto impl = std::make_shared<U>();
        std::shared_ptr<void> handle(impl, static_cast<T*>(impl.get()));
        if (entry) {
            entry->owned = handle;
            entry->instance = handle.get();
            entry->order = injector.NextOrder();
        }
        injector.InjectInto(*impl);
        return handle;
    };
    return *this;
}

template <class T>
Binding<T>& Binding<T>::ToValue(T& value) {
    entry_.implementationName = TypeName(typeid(value));
    entry_.create = nullptr;
    entry_.owned.reset();
    entry_.instance = &value;
    return *this;
}

template <class T>
Binding<T>& Binding<T>::ToValue(std::unique_ptr<T> value) {
    if (!value) throw ArgumentError("Null value bound to " + entry_.typeName);
    entry_.implementationName = TypeName(typeid(*value));
    entry_.create = nullptr;
    entry_.instance = value.get();
    entry_.owned = std::shared_ptr<T>(std::move(value));
    entry_.order = injector_.NextOrder();
    return *this;
}

template <class T>
Binding<T>& Binding<T>::ToSingleton() {
    entry_.single = true;
    return *this;
}

template <class T>
Binding<T> Injector::Bind() {
    detail::BindingEntry& entry = Claim(typeid(T), TypeName<T>());
    MarkEvent<T>(entry);
    Binding<T> binding(*this, entry);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) binding.template To<T>();
    return binding;
}

template <class T>
Binding<T> Injector::Replace() {
    const std::string& by = CurrentModule();
    const detail::BindingEntry* existing = Find(typeid(T));
    if (existing && existing->replacedBy)
        throw GeneralError(TypeName<T>() + " is replaced twice: by " + *existing->replacedBy + " and by " +
                           by);
    const std::string* owner = existing ? existing->boundBy : nullptr;
    detail::BindingEntry& entry = Reset(typeid(T), TypeName<T>());
    entry.boundBy = owner;
    entry.replacedBy = &by;
    MarkEvent<T>(entry);
    Binding<T> binding(*this, entry);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) binding.template To<T>();
    return binding;
}

template <class T>
T& Injector::Get() {
    detail::BindingEntry& entry = Require(typeid(T));
    if (entry.instance) return *static_cast<T*>(entry.instance);
    if (!entry.single) throw GeneralError("Type " + entry.typeName + " is not bound as a single instance");
    if (!entry.create) throw GeneralError("Type " + entry.typeName + " has no implementation bound");
    try {
        entry.create(*this, &entry);
    } catch (...) {
        // A half-injected instance must not be handed out later.
        entry.instance = nullptr;
        entry.owned.reset();
        throw;
    }
    return *static_cast<T*>(entry.instance);
}

template <class T>
std::shared_ptr<T> Injector::Make() {
    detail::BindingEntry& entry = Require(typeid(T));
    if (!entry.create) throw GeneralError("Type " + entry.typeName + " has no implementation bound");
    std::shared_ptr<void> handle = entry.create(*this, nullptr);
    return std::shared_ptr<T>(handle, static_cast<T*>(handle.get()));
}

template <class F>
void InjectionVisitor::Fill(F& field) {
    if (const void* supplied = TakeSupplied(typeid(F))) {
        field = *static_cast<const F*>(supplied);
        return;
    }
    if constexpr (std::is_pointer_v<F>) {
        field = &injector_.Get<std::remove_cv_t<std::remove_pointer_t<F>>>();
    } else {
        field = injector_.Get<F>();
    }
}

}  // namespace vora

/// Declares the injected members of a class in order (place it in a public section).
#define VORA_INJECT(...)                      \
    template <class InjectionVisitorT>        \
    void Inject(InjectionVisitorT& visitor) { \
        visitor(__VA_ARGS__);                 \
    }

/// As VORA_INJECT, filling the base class's members first.
#define VORA_INJECT_DERIVED(Base, ...)        \
    template <class InjectionVisitorT>        \
    void Inject(InjectionVisitorT& visitor) { \
        Base::Inject(visitor);                \
        visitor(__VA_ARGS__);                 \
    }
