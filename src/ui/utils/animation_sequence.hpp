#pragma once
// A queue of animations run one after another (serial) or all at once (parallel) on one target
// view. A sequence is itself an animation, so sequences nest:
//
//   auto tile = std::make_shared<AnimationSequence>(&tileView);
//   tile->Add(std::make_shared<RotationAnimation>(90.0f)).Add(std::make_shared<DelayAnimation>(0.1f));
//   auto all = std::make_shared<AnimationSequence>(true);
//   all->Add(tile);
//   AnimationSequencer::Instance()->RunSequence(all);
#include <deque>
#include <memory>

#include "framework/views/scene_view.hpp"
#include "ui/utils/ianimation.hpp"

namespace vora {

/// A serial or parallel queue of animations on one target.
class AnimationSequence : public IAnimation {
public:
    explicit AnimationSequence(SceneView* target = nullptr, bool parallel = false);
    explicit AnimationSequence(bool parallel) : AnimationSequence(nullptr, parallel) {}

    /// Whether the queue runs all at once.
    bool parallel = false;
    /// Set when the sequencer has finished the sequence.
    bool completed = false;

    /// Enqueues an animation (none is ignored); returns the sequence for chaining.
    AnimationSequence& Add(std::shared_ptr<IAnimation> animation);
    /// A nested sequence is run by the sequencer, not executed.
    float Execute(SceneView*) override { return 0.0f; }

    /// The target view, or none (also once it was destroyed).
    SceneView* Target() const { return TargetExists() ? target_ : nullptr; }
    /// The target as T, or none.
    template <class T>
    T* GetTarget() const {
        return dynamic_cast<T*>(Target());
    }
    /// True while the target view and its object still exist.
    bool TargetExists() const;

    bool Empty() const { return animations_.empty(); }
    std::size_t Count() const { return animations_.size(); }
    /// Takes the oldest animation out of the queue (none when empty).
    std::shared_ptr<IAnimation> Next();

private:
    SceneView* target_;
    std::weak_ptr<const void> targetToken_;
    std::deque<std::shared_ptr<IAnimation>> animations_;
};

}  // namespace vora
