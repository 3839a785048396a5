#pragma once
// The quit window's mediators: the button that opens the window, and the window's quit button,
// which ends the application through its quit path (the frame loop's quit, whose listeners write
// every pending save first), never around it.
#include "engine/runtime/engine.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "ui/quit/quit_game_views.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

/// Opens a QuitGameWindow.
class TryQuitGameButtonMediator : public VoraButtonMediator<TryQuitGameButon> {
public:
    WindowFactory* windowFactory = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<TryQuitGameButon>, windowFactory)

    void OnClick() override;
};

/// Quits the application.
class CloseAppButtonMediator : public VoraButtonMediator<CloseAppButton> {
public:
    /// The running engine, bound by the platform; the current one where a context has none.
    Engine* engine = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraButtonMediator<CloseAppButton>::Inject(visitor);
        Injector* injector = nullptr;
        visitor(injector);
        engine = injector ? injector->TryGet<Engine>() : nullptr;
    }

    void OnClick() override;
};

}  // namespace vora
