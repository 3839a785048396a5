#pragma once
// The frame loop as the network helpers see it: steps that run once a frame until
// they report that they are done. The runtime's routine runner provides the real
// one; ManualFramePoller is driven by hand.
#include <cstddef>
#include <functional>
#include <vector>

namespace vora {

/// Runs steps once a frame on the main thread.
class FramePoller {
public:
    /// Returns true when the step is finished and must not run again.
    using Step = std::function<bool()>;

    virtual ~FramePoller() = default;
    /// Runs `step` once every frame, from the next frame on, until it returns true.
    virtual void Start(Step step) = 0;
};

/// A FramePoller whose frames are Tick() calls.
class ManualFramePoller : public FramePoller {
public:
    void Start(Step step) override { starting_.push_back(std::move(step)); }
    /// One frame: runs every started step once; steps started meanwhile wait for the next frame.
    void Tick();
    size_t ActiveCount() const { return steps_.size() + starting_.size(); }

private:
    std::vector<Step> steps_;
    std::vector<Step> starting_;
};

}  // namespace vora
