#include "engine/runtime/engine.hpp"

#include "engine/core/error.hpp"

namespace vora {

namespace {
Engine* current = nullptr;
}

Engine::Engine() : Engine(std::make_unique<RealClock>(), nullptr) {}

Engine::Engine(Clock& clock) : Engine(nullptr, &clock) {}

Engine::Engine(std::unique_ptr<Clock> owned, Clock* external)
    : ownedClock_(std::move(owned)),
      clock_(ownedClock_ ? *ownedClock_ : *external),
      loop_(clock_),
      routines_(loop_),
      scenes_(loop_, routines_) {
    // Scene-wide lookups go through one engine; two would split the scene.
    if (current) throw GeneralError("Only one Engine can exist at a time.");
    current = this;
}

Engine::~Engine() {
    // Objects are destroyed while this is still the current engine, so their
    // OnDestroy can reach it.
    scenes_.DestroyAll();
    if (current == this) current = nullptr;
}

Engine* Engine::Current() {
    return current;
}

}  // namespace vora
