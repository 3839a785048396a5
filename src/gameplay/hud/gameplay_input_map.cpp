/*
 * Looks up each key press by a number made of the key and its modifiers, and runs the bound action
 * if the tab takes keys at that moment. Tab signals keep the shown flag, while the tab, the window
 * stack and the pointer state are asked afresh at each press. Init must run before any press can
 * arrive; Bind works before or after it.
 */
#include "gameplay/hud/gameplay_input_map.hpp"

#include "engine/core/error.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/input_system.hpp"
#include "framework/core/action_extensions.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

// The two lowest bits hold the modifiers, so no two combinations share a code: a key numbered 10
// gives 40 alone, 41 with shift, 42 with ctrl and 43 with both.
GameplayInputMap::Code GameplayInputMap::CodeOf(KeyPress press) {
    return static_cast<int>(press.key) * 4 + (press.shift ? 1 : 0) + (press.ctrl ? 2 : 0);
}

void GameplayInputMap::Init(InputSystem* input) {
    input_ = input ? input : InputSystem::Current();
    if (input_) connections_ += input_->KeyPressed().AddListener([this](KeyPress press) { Handle(press); });
    // Any tab that starts to slide in turns the keys off; they come back once the gameplay tab has
    // been shown.
    connections_ += tabShowing->AddListener([this](TabType) { shown_ = false; });
    connections_ += tabShown->AddListener([this](TabType tab) { shown_ = tab == TabType::Gameplay; });
    // The first tab of the start may be shown before this model listens.
    shown_ = tabModel->Initialized() && tabModel->CurrentTab() == TabType::Gameplay;
}

Connection GameplayInputMap::Bind(KeyPress press, std::string owner, std::function<void()> action) {
    const Code code = CodeOf(press);
    if (auto found = bindings_.find(code); found != bindings_.end())
        throw GeneralError(KeyPressName(press) + " is bound twice: by " + found->second.owner + " and by " +
                           owner);
    const std::uint64_t id = nextId_++;
    bindings_[code] = Binding{std::move(owner), std::move(action), id};
    std::weak_ptr<const void> alive = alive_;
    // The connection may outlive the map, so the weak pointer is checked before the map is
    // touched. The id keeps a late disconnect from removing a newer binding of the same press.
    return Connection([this, alive, code, id] {
        if (alive.expired()) return;
        if (auto found = bindings_.find(code); found != bindings_.end() && found->second.id == id)
            bindings_.erase(found);
    });
}

bool GameplayInputMap::TakesKeys() const {
    if (!shown_ || !tabModel || tabModel->CurrentTab() != TabType::Gameplay) return false;
    if (windowModel && windowModel->GetTop()) return false;
    // With no input system the pointer check is passed over, so Handle can still be called
    // directly.
    return !input_ || input_->PointerInputEnabled();
}

bool GameplayInputMap::Handle(KeyPress press) {
    const auto found = bindings_.find(CodeOf(press));
    if (found == bindings_.end() || !TakesKeys()) return false;
    // A copy: the action may unbind itself.
    const std::function<void()> action = found->second.action;
    action();
    return true;
}

std::string GameplayInputMap::OwnerOf(KeyPress press) const {
    const auto found = bindings_.find(CodeOf(press));
    return found == bindings_.end() ? std::string() : found->second.owner;
}

bool PressButtonFromKey(VoraButton& button) {
    if (!button.Object().ActiveInHierarchy() || !button.IsActiveAndEnabled() || !button.Interactable())
        return false;
    // A group above that takes no touches (a band that dropped away) takes no key either.
    for (const SceneObject* o = &button.Object(); o; o = o->Parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>();
            group && (!group->interactable || !group->blocksRaycasts))
            return false;
    ActionExtensions::Dispatch(button.OnClick);
    return true;
}

}  // namespace vora
