#pragma once
// The pop-up's animations by name, as an animator plays its states: each clip is a function of its
// progress (0 to 1) run over its duration on real time, so a paused game time cannot hold the pop-up.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/runtime/behaviour.hpp"
#include "framework/utils/pending_work.hpp"

namespace vora {

class ConsentAnimator : public Behaviour {
public:
    /// Adds (or replaces) the clip `name`; `apply` gets the progress, 1 on the clip's last frame.
    void AddClip(std::string name, float seconds, std::function<void(float)> apply);
    /// Starts the clip from its beginning, ending the one that plays (at its last step); an unknown
    /// name logs a warning and plays nothing.
    void Play(std::string_view name);
    /// The clip playing now; empty when none.
    const std::string& Playing() const { return playing_; }
    /// Fires with a clip's name when it has run to its end.
    Event<const std::string&> Finished;

protected:
    void Update() override;

private:
    struct Clip {
        float seconds = 0;
        std::function<void(float)> apply;
    };
    std::map<std::string, Clip, std::less<>> clips_;
    std::string playing_;
    double elapsed_ = 0;
    /// Scripts that wait for the game to settle wait for the clip too.
    std::optional<PendingWork::Scope> pending_;
};

}  // namespace vora
