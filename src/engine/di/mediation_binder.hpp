#pragma once
// The view-to-mediator table. A registered view gets its own members injected and,
// if its type is bound, a new mediator (injected, with the view supplied by type)
// whose OnRegister() runs. Until AttachPending() (the context's post-binding step)
// registrations only queue, since the bindings are not mapped yet. A view type is bound to
// its mediator once, by one module; a second binding throws, naming both modules. What a
// mediator listens to while it registers is named after it in the wiring map.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/injector.hpp"
#include "engine/di/mediator.hpp"
#include "engine/di/view.hpp"

namespace vora {

namespace detail {

template <class M, class V>
struct MediatorView {
    using Type = V;
};
template <class M, class V>
requires requires {
    typename M::ViewType;
}
struct MediatorView<M, V> {
    using Type = typename M::ViewType;
};

}  // namespace detail

/// The view-to-mediator table.
class MediationBinder {
public:
    using MediatorFactory = std::unique_ptr<Mediator> (*)(Injector&, View&);

    /// Fluent set-up of the mediator of one view type.
    template <class V>
    class Binding {
    public:
        /// Mediates views of type V with a new M each (a view type is mediated once).
        template <class M>
        Binding& To();

    private:
        friend class MediationBinder;
        explicit Binding(MediationBinder& binder) : binder_(binder) {}
        MediationBinder& binder_;
    };

    explicit MediationBinder(Injector& injector) : injector_(injector) {}
    /// Removes every mediator still attached.
    ~MediationBinder();
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    template <class V>
    Binding<V> Bind() {
        static_assert(std::is_base_of_v<View, V>, "a mediated type derives from View");
        return Binding<V>(*this);
    }
    template <class V>
    void Unbind() {
        factories_.erase(typeid(V));
    }

    /// One view-to-mediator binding, for the wiring map.
    struct Record {
        std::string view;
        std::string mediator;
        std::string module;
    };
    /// Every binding, in view-name order.
    std::vector<Record> Bindings() const;

    /// Registers a view under its type V; a second registration of the same view is ignored.
    template <class V>
    void Register(V& view);
    /// Calls the mediator's OnRemove and drops it; a view that is not registered is ignored.
    void Unregister(View& view);
    /// From now on views attach when they register; queued views attach now, in order.
    void AttachPending();

    bool IsAttaching() const { return ready_; }
    /// The mediator of a registered view, or nullptr.
    Mediator* GetMediator(const View& view) const;
    std::size_t RegisteredCount() const { return records_.size(); }

private:
    using ViewInjector = void (*)(Injector&, View&);
    struct Factory {
        MediatorFactory make;
        const std::string* view;
        const std::string* mediator;
        const std::string* module;
    };
    void AddFactory(std::type_index type, Factory factory);
    struct Registered {
        View* view;
        std::type_index type;
        ViewInjector injectView;
        std::unique_ptr<Mediator> mediator;
        bool attached = false;
        bool attaching = false;
        bool removeAfterAttach = false;
    };
    using Records = std::list<Registered>;

    void Add(View& view, std::type_index type, ViewInjector injectView);
    void Attach(Records::iterator record);
    void Remove(Records::iterator record);

    Injector& injector_;
    std::unordered_map<std::type_index, Factory> factories_;
    Records records_;
    std::unordered_map<const View*, Records::iterator> index_;
    bool ready_ = false;
};

// --- implementation --------------------------------------------------------------------------

template <class V>
template <class M>
MediationBinder::Binding<V>& MediationBinder::Binding<V>::To() {
    static_assert(std::is_base_of_v<Mediator, M>, "a mediator derives from Mediator");
    using Target = typename detail::MediatorView<M, V>::Type;
    static_assert(std::is_convertible_v<V*, Target*>, "the mediator's view type must fit the view");
    MediatorFactory make = [](Injector& injector, View& view) -> std::unique_ptr<Mediator> {
        auto mediator = std::make_unique<M>();
        Target* target = &static_cast<V&>(view);
        SuppliedValue supplied[] = {SuppliedValue{typeid(Target*), &target}};
        injector.InjectInto(*mediator, supplied);
        return mediator;
    };
    binder_.AddFactory(typeid(V), Factory{make, &StableTypeName<V>(), &StableTypeName<M>(),
                                          &binder_.injector_.CurrentModule()});
    return *this;
}

template <class V>
void MediationBinder::Register(V& view) {
    static_assert(std::is_base_of_v<View, V>, "a registered type derives from View");
    Add(view, typeid(V), [](Injector& injector, View& base) { injector.InjectInto(static_cast<V&>(base)); });
}

}  // namespace vora
