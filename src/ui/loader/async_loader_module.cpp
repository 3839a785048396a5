#include "ui/loader/async_loader_module.hpp"

#include "ui/loader/async_loader_commands.hpp"
#include "ui/loader/async_loader_signals.hpp"

namespace vora {

void AsyncLoaderModule::MapBindings() {
    injectionBinder->Bind<ShowAsyncLoaderSignal>().ToSingleton();
    injectionBinder->Bind<HideAsyncLoaderSignal>().ToSingleton();
    BindSignalToCommand<ShowAsyncLoaderSignal, ShowAsyncLoaderCommand>();
    BindSignalToCommand<HideAsyncLoaderSignal, HideAsyncLoaderCommand>();
}

}  // namespace vora
