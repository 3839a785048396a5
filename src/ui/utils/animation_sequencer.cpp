/*
 * Runs animation trees as coroutines. RunSequence checks and counts a top-level sequence,
 * RunTopLevel awaits it and raises the signals, and Run empties the queue, calling itself for
 * nested sequences. The completed flag that Run sets last is what a parallel parent polls for its
 * children.
 */
#include "ui/utils/animation_sequencer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {

void AnimationSequencer::RunSequence(std::shared_ptr<AnimationSequence> sequence) {
    if (!sequence) return;
    if (IsDestroyed() || !Object().ActiveInHierarchy()) {
        // Counting a sequence that can never run would hold OnAllSequencesComplete back for ever.
        Log::Error("[Utils] The animation sequencer is inactive; the sequence is not run.");
        return;
    }
    // Counted before the routine starts, so the decrement in RunTopLevel has its match whenever
    // the routine first runs.
    ++sequenceCount;
    StartRoutine(RunTopLevel(std::move(sequence)));
}

Routine AnimationSequencer::RunTopLevel(std::shared_ptr<AnimationSequence> sequence) {
    co_await Run(sequence);
    // Lowered before OnComplete goes out: a listener that starts another sequence raises the count
    // again, which can hold back OnAllSequencesComplete below.
    --sequenceCount;
    ActionExtensions::Dispatch(OnComplete);
    if (sequenceCount == 0) ActionExtensions::Dispatch(OnAllSequencesComplete);
}

Routine AnimationSequencer::Run(std::shared_ptr<AnimationSequence> sequence) {
    if (!sequence->parallel) {
        while (std::shared_ptr<IAnimation> animation = sequence->Next()) {
            if (auto nested = std::dynamic_pointer_cast<AnimationSequence>(animation)) {
                co_await Run(std::move(nested));
                continue;
            }
            // Checked anew for each animation, since the target may be destroyed during an earlier
            // wait.
            if (!sequence->TargetExists()) continue;
            const float duration = animation->Execute(sequence->Target());
            if (duration > 0.0f) co_await WaitForSeconds(duration);
        }
    } else {
        std::vector<std::shared_ptr<AnimationSequence>> children;
        float longest = 0.0f;
        while (std::shared_ptr<IAnimation> animation = sequence->Next()) {
            if (auto nested = std::dynamic_pointer_cast<AnimationSequence>(animation)) {
                // Copied here because the next line moves the pointer away.
                children.push_back(nested);
                StartRoutine(Run(std::move(nested)));
                continue;
            }
            if (!sequence->TargetExists()) continue;
            longest = std::max(longest, animation->Execute(sequence->Target()));
        }
        // Durations of 0.2 and 0.5 seconds wait 0.5, not 0.7; children that run longer are caught
        // by the loop below.
        if (longest > 0.0f) co_await WaitForSeconds(longest);
        for (;;) {
            std::erase_if(children, [](const auto& child) { return child->completed; });
            if (children.empty()) break;
            co_await NextFrame();
        }
    }
    sequence->completed = true;
}

}  // namespace vora
