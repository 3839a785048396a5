/*
 * Binds the loader's two signals, ties each to its command and registers a script opener that
 * sends the show signal, so scripts take the same path as the game.
 */
#include "ui/loader/async_loader_module.hpp"

#include "ui/loader/async_loader_commands.hpp"
#include "ui/loader/async_loader_signals.hpp"
#include "ui/windows/script_window_openers.hpp"

namespace vora {

void AsyncLoaderModule::MapBindings() {
    injectionBinder->Bind<ShowAsyncLoaderSignal>().ToSingleton();
    injectionBinder->Bind<HideAsyncLoaderSignal>().ToSingleton();
    BindSignalToCommand<ShowAsyncLoaderSignal, ShowAsyncLoaderCommand>();
    BindSignalToCommand<HideAsyncLoaderSignal, HideAsyncLoaderCommand>();
}

void AsyncLoaderModule::Initialize() {
    ShowAsyncLoaderSignal* show = &GetInstance<ShowAsyncLoaderSignal>();
    // The opener keeps a raw pointer, so the signal must outlive it.
    scriptOpener_ =
        ScriptWindowOpeners::Add("loader", [show](const std::vector<std::string>&) { show->Dispatch(); });
}

}  // namespace vora
