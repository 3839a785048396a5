/*
 * Holds the boot scene until the dependency check is initialized, testing it once a frame from a
 * routine.
 */
#include "framework/context/load_scene.hpp"

#include "engine/runtime/engine.hpp"
#include "framework/utils/platform_dependency_check.hpp"

namespace vora {

void LoadScene::Awake() {
    PlatformDependencyCheck::Check();
}

void LoadScene::Start() {
    StartRoutine(WaitAndLoad());
}

Routine LoadScene::WaitAndLoad() {
    while (!PlatformDependencyCheck::Initialized()) co_await EndOfFrame();
    // With no current engine the routine ends without loading anything.
    if (Engine* engine = Engine::Current()) engine->Scenes().LoadSceneAsync(sceneName);
}

}  // namespace vora
