#pragma once
// Runs trees of animation sequences as routines on the sequencer's object. A serial sequence
// runs its queue in order, waiting each animation's duration (game time) and each nested
// sequence to its end; a parallel sequence starts its whole queue at once, waits the longest
// duration, then waits until every nested sequence has completed. Animations whose target is
// gone are skipped without a wait. Sequences stop when the sequencer's object is destroyed.
#include <memory>

#include "engine/di/signal.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/singleton.hpp"
#include "ui/utils/animation_sequence.hpp"

namespace vora {

/// The scene's runner of animation sequences.
class AnimationSequencer : public Singleton<AnimationSequencer> {
public:
    /// Raised after each top-level sequence has ended.
    Signal<> OnComplete;
    /// Raised when no top-level sequence is running any more.
    Signal<> OnAllSequencesComplete;
    /// Top-level sequences running now.
    int sequenceCount = 0;

    /// Starts a top-level sequence; none is ignored.
    void RunSequence(std::shared_ptr<AnimationSequence> sequence);

private:
    Routine RunTopLevel(std::shared_ptr<AnimationSequence> sequence);
    Routine Run(std::shared_ptr<AnimationSequence> sequence);
};

}  // namespace vora
