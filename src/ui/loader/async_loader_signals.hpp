#pragma once
// The loader's signals; both bound as single instances by AsyncLoaderModule.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Asks for the loader window. Caused by the gameplay flow as a level starts loading (through
/// GameplayFlowHooks::ShowAsyncLoader, after LoadingGameplaySignal) and by the advertisement
/// placements while an advertisement is being fetched. ShowAsyncLoaderCommand opens a loader and,
/// when that loader is still open 3 s later, sends HideAsyncLoaderSignal itself, so a loader never
/// stays longer.
class ShowAsyncLoaderSignal : public VoraSignal<> {};
/// Asks to close every open loader window. Caused by the gameplay flow once the level is loaded
/// (after GameplayLoadedSignal), by an ended advertisement, and by the 3 s timer of a
/// ShowAsyncLoaderCommand whose loader nobody hid.
class HideAsyncLoaderSignal : public VoraSignal<> {};

}  // namespace vora
