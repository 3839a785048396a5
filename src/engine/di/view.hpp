#pragma once
// A screen object driven by a mediator. The owner registers a view with the
// mediation binder when it is created and unregisters it before destroying it.
namespace vora {

class MediationBinder;

/// Base of every mediated view.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    /// A view still registered unregisters here; its mediator's OnRemove then sees only the
    /// View part of it, so owners unregister first.
    virtual ~View();

    bool IsRegistered() const { return binder_ != nullptr; }

private:
    friend class MediationBinder;
    MediationBinder* binder_ = nullptr;
};

}  // namespace vora
