#pragma once
// A part of a scene object. Plain components (transforms, renderers) carry
// data; behaviours add the lifecycle callbacks.
namespace vora {

class SceneObject;

/// Base of everything attached to a scene object.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to.
    SceneObject& Object() const { return *object_; }
    /// True once destruction was requested; the component still exists until the end of the frame.
    bool IsDestroyed() const { return destroyPending_; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Behaviour;
    SceneObject* object_ = nullptr;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
};

}  // namespace vora
