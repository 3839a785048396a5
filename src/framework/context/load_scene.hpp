#pragma once
// The boot scene's behaviour: starts the platform dependency check, and once it
// has completed loads the main scene by name.
#include <string>

#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Waits for the dependency check, then loads `sceneName` replacing the boot scene.
class LoadScene : public Behaviour {
public:
    explicit LoadScene(std::string scene = "Main") : sceneName(std::move(scene)) {}

    /// The main scene to load (authoring data).
    std::string sceneName;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine WaitAndLoad();
};

}  // namespace vora
