#pragma once
// The progress of one asynchronous scene load.
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/runtime/routine.hpp"

namespace vora {

/// A requested scene load; done on a later frame, when the new scene is built.
class SceneLoad : public std::enable_shared_from_this<SceneLoad> {
public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    bool IsDone() const { return done_; }
    /// True when the scene was built; false for an unknown scene or a failed build.
    bool Succeeded() const { return succeeded_; }
    /// Fires once, when the load is done.
    Event<const SceneLoad&>& Completed() { return completed_; }

    /// `co_await *load` continues once the load is done.
    detail::FrameWait operator co_await() {
        return WaitUntil([self = shared_from_this()] { return self->IsDone(); });
    }

private:
    friend class SceneManager;
    void Complete(bool succeeded) {
        if (done_) return;
        done_ = true;
        succeeded_ = succeeded;
        completed_.Dispatch(*this);
    }

    std::string sceneName_;
    bool done_ = false;
    bool succeeded_ = false;
    Event<const SceneLoad&> completed_;
};

}  // namespace vora
