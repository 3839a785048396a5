#pragma once
// One main screen on the strip. Deactivated, it stays in place but is neither drawn nor touchable:
// the canvas on its object is switched off together with any raycaster there.
#include "framework/views/scene_view.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class SceneObject;

/// The view of one tab screen.
class TabView : public SceneView {
public:
    TabType tabType = TabType::LevelPacks;
    /// Where other features put the screen's content (the screen's own object when unset).
    SceneObject* content = nullptr;

    /// Position among its siblings, which is its place on the strip; -1 without a parent.
    int Index() const;
    /// The content object (the screen's own object when no content object was set).
    SceneObject& Content() const;

    /// Enables the screen's canvas and its raycaster.
    virtual void Activate();
    /// Disables both.
    virtual void Deactivate();
    /// Whether the screen's canvas is on (true without a canvas).
    bool IsActivated() const;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void SetReceiving(bool on);
};

}  // namespace vora
