#pragma once
// A source of pointer hits. The input system asks every enabled screen raycaster for the hits under
// a pointer and orders them with RaycastAbove. A raycaster can also be asked by another one: the
// forwarding raycaster of a scene picture passes the pointer on to the raycaster of the camera
// that draws the picture.
#include <memory>
#include <vector>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"

namespace vora {

class Raycaster;

/// A reference to a raycaster that notices when the raycaster is destroyed.
class RaycasterRef {
public:
    RaycasterRef() = default;
    explicit RaycasterRef(Raycaster* raycaster);
    /// The raycaster, or none once it was destroyed.
    Raycaster* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    Raycaster* raycaster_ = nullptr;
    std::weak_ptr<const void> alive_;
};

/// Finds the objects under a pointer.
class Raycaster : public Behaviour {
public:
    /// Appends the hits under the event's position (in any order).
    virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;
    /// Whether the input system asks this raycaster directly; false for raycasters reached only by
    /// forwarding (a camera drawing into a texture is not on the screen).
    virtual bool CastsFromScreen() const { return true; }

    RaycasterRef Ref() { return RaycasterRef(this); }
    std::weak_ptr<const void> Token() const { return alive_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora
