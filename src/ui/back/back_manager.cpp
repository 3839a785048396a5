#include "ui/back/back_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/ui_locate.hpp"
#include "ui/back/back_handler.hpp"

namespace vora {

BackManager& BackManager::Instance() {
    static BackManager manager;
    return manager;
}

void BackManager::RegisterHandler(BackHandler& handler) {
    if (std::find(handlers_.begin(), handlers_.end(), &handler) == handlers_.end())
        handlers_.push_back(&handler);
    Listen();
}

void BackManager::RemoveHandler(BackHandler& handler) {
    std::erase(handlers_, &handler);
}

void BackManager::Listen() {
    // One listener on the input system of the running engine; a later engine (a new run in the
    // same process) gets one of its own.
    InputSystem* input = InputSystem::Current();
    if (!input || (input == input_ && back_.Connected())) return;
    input_ = input;
    back_ = input->BackPressed().AddListener([this] { PressBack(); });
}

BackHandler* BackManager::TopHandler() const {
    if (handlers_.empty()) return nullptr;
    std::vector<const SceneObject*> objects;
    objects.reserve(handlers_.size());
    for (BackHandler* handler : handlers_) objects.push_back(&handler->Object());
    const std::vector<std::optional<int64_t>> drawn = DrawPositions(handlers_.front()->Scenes(), objects);
    BackHandler* top = nullptr;
    int64_t topPosition = -1;
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (!drawn[i] || !handlers_[i]->IsActiveAndEnabled()) continue;
        // ">=": at the same place the later registration wins.
        if (*drawn[i] >= topPosition) {
            top = handlers_[i];
            topPosition = *drawn[i];
        }
    }
    return top;
}

bool BackManager::PressBack() {
    BackHandler* top = TopHandler();
    if (!top) return false;
    top->Back();
    return true;
}

}  // namespace vora
