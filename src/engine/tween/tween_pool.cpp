/*
 * Stores tweens and sequences in reusable slots and moves them through time. Update hands each
 * playing top-level node a new position; Advance passes it to Goto, which writes values and runs
 * callbacks, then settles completion or restart. A sequence drives its children through the same
 * Goto, using its own local time. Callbacks may call back in, so entry points that run them open a
 * CallScope, killed nodes keep their slots until the outermost scope closes, and completes and
 * restarts asked of a node in mid-step wait in its pending field.
 */
#include "engine/tween/tween_pool.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/core/log.hpp"

namespace vora::detail {
namespace {

constexpr size_t kDefaultTweens = 200;
constexpr size_t kDefaultSequences = 50;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const char* KindName(NodeKind kind) {
    return kind == NodeKind::Tween ? "tween" : "sequence";
}

/// Non-negative finite time; NaN and negatives become 0.
double CleanTime(double t) {
    // Infinity fails the second test and becomes 0 as well, so a position or start time built from
    // the result stays finite.
    return t > 0.0 && t < kInfinity ? t : 0.0;
}

/// Offset of a punch at eased progress p, as a fraction of the punch vector: 1 + 2 * vibrato
/// half swings of decaying size, the backward ones scaled by the elasticity, ending at 0.
double PunchOffset(double p, int vibrato, double elasticity) {
    // The negated test also catches NaN. Eases that overshoot can pass 0 or 1, where the offset is
    // simply 0.
    if (!(p > 0.0) || p >= 1.0) return 0.0;
    const int halves = 1 + 2 * std::max(vibrato, 0);
    // With vibrato 1 there are 3 half swings; p = 0.5 gives x = 1.5 and k = 1, so the amplitude is
    // 2/3, the swing is a backward one and the sine is at its peak: the result is -2/3 of the
    // elasticity.
    const double x = p * halves;
    const double k = std::floor(x);
    const double amplitude = 1.0 - k / halves;
    const double sign = static_cast<int64_t>(k) % 2 == 0 ? 1.0 : -elasticity;
    return amplitude * sign * std::sin(std::numbers::pi * (x - k));
}

}  // namespace

/// Marks an engine call in progress; nodes killed inside are released when the outermost ends.
class CallScope {
public:
    explicit CallScope(TweenPool& pool) : pool_(pool) { ++pool_.depth_; }
    ~CallScope() {
        // An inner scope only counts down, because callers further up the stack still hold
        // references to nodes. The outermost one releases with the depth left at 1, so a nested
        // call takes this branch and its kills are appended to the list being walked, whose size
        // is read again on each pass.
        if (pool_.depth_ > 1) {
            --pool_.depth_;
            return;
        }
        // Still counted as busy: destructors of released callbacks may call back in.
        for (size_t i = 0; i < pool_.pending_.size(); ++i) pool_.Release(pool_.pending_[i]);
        pool_.pending_.clear();
        pool_.depth_ = 0;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    TweenPool& pool_;
};

namespace {

/// Counts a step in progress on one node, so requests from its own callbacks are deferred.
class BusyScope {
public:
    // The node reference must outlive this scope; it does because Goto runs inside a CallScope,
    // which holds back the release of slots.
    explicit BusyScope(Node& node) : node_(node) { ++node_.busy; }
    ~BusyScope() { --node_.busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Node& node_;
};

}  // namespace

TweenPool::TweenPool() {
    SetCapacity(kDefaultTweens, kDefaultSequences);
}

void TweenPool::SetCapacity(size_t tweens, size_t sequences) {
    Grow(NodeKind::Tween, tweens, false);
    Grow(NodeKind::Sequence, sequences, false);
}

void TweenPool::Grow(NodeKind kind, size_t capacity, bool warn) {
    Pool& pool = pools_[Slot(kind)];
    // Capacity never shrinks, so a smaller request changes nothing and existing indices stay
    // valid.
    if (capacity <= pool.capacity) return;
    if (warn) {
        Log::Warning("[Tween] Capacity of " + std::to_string(pool.capacity) + " " + KindName(kind) +
                     "s reached; growing to " + std::to_string(capacity) + ".");
    }
    pool.free.reserve(capacity);
    while (pool.nodes.size() < capacity) {
        // Appending to a deque leaves references to existing nodes valid, which callers rely on
        // when a callback creates nodes in mid-step.
        pool.nodes.emplace_back();
        pool.free.push_back(static_cast<uint32_t>(pool.nodes.size() - 1));
    }
    // Lowest indices first, which keeps recently used slots warm.
    std::sort(pool.free.begin(), pool.free.end(), std::greater<>());
    // Both lists get room for the nodes of both kinds, as they mix tweens and sequences.
    pool.capacity = capacity;
    const size_t total = pools_[0].capacity + pools_[1].capacity;
    active_.reserve(total);
    pending_.reserve(total);
}

NodeRef TweenPool::Create(NodeKind kind) {
    Pool& pool = pools_[Slot(kind)];
    // An exhausted pool doubles, for example from 200 to 400, with 16 as the least new size.
    if (pool.free.empty()) Grow(kind, std::max<size_t>(pool.capacity * 2, 16), true);
    const uint32_t index = pool.free.back();
    pool.free.pop_back();
    Node& node = pool.nodes[index];
    // The other fields already hold their defaults: the slot is either new or was reset by
    // Release, which also gave it a new generation.
    node.inUse = true;
    node.ease = defaultEase_;
    const NodeRef ref{kind, index, node.generation};
    active_.push_back(ref);
    return ref;
}

Node* TweenPool::Get(NodeRef ref) {
    return const_cast<Node*>(static_cast<const TweenPool*>(this)->Get(ref));
}

const Node* TweenPool::Get(NodeRef ref) const {
    if (ref.IsNull()) return nullptr;
    const Pool& pool = pools_[Slot(ref.kind)];
    if (ref.index >= pool.nodes.size()) return nullptr;
    const Node& node = pool.nodes[ref.index];
    // A killed node counts as gone at once, although its slot is not reused before the release.
    // The generation test rejects references to an earlier user of the slot.
    if (!node.inUse || node.killed || node.generation != ref.generation) return nullptr;
    return &node;
}

double TweenPool::FullDuration(const Node& node) const {
    // Zero length is tested before endless loops, so an endless node of no length is finite. An
    // infinite result therefore implies a positive duration, and CompleteNow can divide by it.
    // With delay 0.5, duration 1 and 2 loops the result is 2.5.
    if (node.duration <= 0.0) return node.delay;
    if (node.loops < 0) return kInfinity;
    return node.delay + node.duration * node.loops;
}

bool TweenPool::CheckControllable(const Node* node, std::string_view operation) const {
    if (!node) return false;  // a handle to a finished tween does nothing
    // Moving a nested node on its own would set it at odds with the local time of its sequence, so
    // such requests are refused with a warning.
    if (!node->parent.IsNull()) {
        Log::Warning(std::string("[Tween] ") + std::string(operation) +
                     " ignored: the tween is driven by its sequence.");
        return false;
    }
    return true;
}

// The result says whether the node is still alive after the callback, and callers must stop
// stepping it when it is false. The reference must have a valid index, since At does not check it.
bool TweenPool::Invoke(NodeRef ref, NodeCallback callback, bool allowKilled) {
    Node& node = At(ref);
    if (node.generation != ref.generation || (node.killed && !allowKilled)) return false;
    if (node.*callback) {
        // Moved out while it runs, so the callback may replace itself without destroying the
        // function that is executing.
        std::function<void()> fn = std::move(node.*callback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly; the
        // check after the call relies on an empty slot to tell that no replacement was set.
        node.*callback = nullptr;
        fn();
        // The node may have been killed meanwhile, but its slot still exists. A callback installed
        // during the call wins over the old one.
        if (node.generation == ref.generation && !(node.*callback)) node.*callback = std::move(fn);
    }
    return Alive(ref);
}

// Works like Invoke for a callback entry. The index stays valid across the call because a started
// sequence accepts no new entries and a killed one keeps its entries until release.
bool TweenPool::InvokeEntry(NodeRef ref, size_t entry) {
    Node& node = At(ref);
    std::function<void()> fn = std::move(node.entries[entry].callback);
    node.entries[entry].callback = nullptr;
    if (fn) fn();
    if (node.generation == ref.generation && !node.entries[entry].callback) {
        node.entries[entry].callback = std::move(fn);
    }
    return Alive(ref);
}

// Reads the getter once and fixes both ends. With a current value of 10 and a given value of 5, a
// relative tween runs from 10 to 15, and one that is also marked from runs from 15 to 10.
void TweenPool::StartTween(Node& node) {
    Components current{};
    if (node.getter) node.getter(current.data());
    for (int c = 0; c < node.components; ++c) {
        if (node.mode == TweenMode::Punch) {
            // A punch ends where it began, so both ends are the current value; the given vector is
            // applied separately in ApplyTween.
            node.start[c] = current[c];
            node.end[c] = current[c];
        } else {
            const double given = node.relative ? current[c] + node.given[c] : node.given[c];
            node.start[c] = node.from ? given : current[c];
            node.end[c] = node.from ? current[c] : given;
        }
        node.change[c] = node.end[c] - node.start[c];
    }
}

void TweenPool::ApplyTween(Node& node, int64_t loop, double progress) {
    // Odd loops of a yoyo run the ease itself backwards: progress 0.25 in loop 1 is evaluated at
    // 0.75, so the way back mirrors the way out.
    const bool reversed = node.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double eased = EvaluateEase(node.ease, reversed ? 1.0 - progress : progress, node.overshoot);
    Components out{};
    if (node.mode == TweenMode::Punch) {
        const double offset = PunchOffset(eased, node.vibrato, node.elasticity);
        for (int c = 0; c < node.components; ++c) out[c] = node.start[c] + node.given[c] * offset;
    } else {
        // Incremental loops add the whole changes already made. Starting at 0 with a change of 10,
        // loop 2 at eased 0.5 gives 10 * 2.5 = 25.
        const double base = node.loopType == LoopType::Incremental ? static_cast<double>(loop) : 0.0;
        for (int c = 0; c < node.components; ++c) {
            // The end points are written exactly, not recomputed through the change.
            if (eased == 1.0 && base == 0.0) {
                out[c] = node.end[c];
            } else if (eased == 0.0 && base == 0.0) {
                out[c] = node.start[c];
            } else {
                out[c] = node.start[c] + node.change[c] * (base + eased);
            }
        }
    }
    if (node.setter) node.setter(out.data());
}

// Raises the busy count for the whole step, so a Complete or Restart from one of the node's own
// callbacks is deferred instead of entering this step again.
bool TweenPool::Goto(NodeRef ref, double position, bool backward) {
    Node& node = At(ref);
    BusyScope busy(node);
    const bool alive = ref.kind == NodeKind::Tween ? GotoTween(ref, node, position, backward)
                                                   : GotoSequence(ref, node, position, backward);
    return alive && Alive(ref);
}

bool TweenPool::GotoTween(NodeRef ref, Node& node, double position, bool backward) {
    node.position = position;
    // Arriving exactly at the end of the delay starts the tween when going forwards but counts as
    // rewound when going backwards. A tween that never started has written nothing, so nothing is
    // restored.
    if (position < node.delay || (backward && position <= node.delay)) {
        if (!node.started) return true;
        node.done = false;
        node.stepCount = 0;
        ApplyTween(node, 0, 0.0);
        return Invoke(ref, &Node::onUpdate);
    }
    if (!node.started) {
        // Set before the callback and cleared only when the slot is reset, so a rewind or restart
        // neither reads the getter nor calls onStart again.
        node.started = true;
        StartTween(node);
        if (!Invoke(ref, &Node::onStart)) return false;
    }
    const double elapsed = position - node.delay;
    int64_t loop = 0;
    // These defaults serve a tween of no length, which is finished as soon as its delay is over.
    double progress = 1.0;
    int64_t steps = 1;
    bool done = true;
    if (node.duration > 0.0) {
        const double cycles = elapsed / node.duration;
        if (node.loops >= 0 && cycles >= node.loops) {
            // Past the end, the last loop is held at progress 1 instead of a further loop being
            // opened at progress 0. With duration 2 and 3 loops, an elapsed time of 7 gives loop 2
            // and 3 finished steps.
            loop = node.loops - 1;
            steps = node.loops;
        } else {
            // The cap keeps the cast to int64_t in range for very long times or very short loops;
            // the clamp below absorbs what the cap cuts off.
            const double whole = std::floor(std::min(cycles, 9.0e15));
            loop = static_cast<int64_t>(whole);
            progress = std::clamp(cycles - whole, 0.0, 1.0);
            steps = loop;
            done = false;
        }
    }
    ApplyTween(node, loop, progress);
    if (!Invoke(ref, &Node::onUpdate)) return false;
    const int64_t before = node.stepCount;
    // Stored before the callbacks run. A step that passes several loops calls onStepComplete for
    // each of them, while a backward move has fewer steps than before and calls none.
    node.stepCount = steps;
    if (node.onStepComplete) {
        for (int64_t k = before; k < steps; ++k) {
            if (!Invoke(ref, &Node::onStepComplete)) return false;
        }
    }
    const bool wasDone = node.done;
    node.done = done;
    // onComplete fires on the change to done only, not on later steps that stay at the end.
    if (done && !wasDone) return Invoke(ref, &Node::onComplete);
    return true;
}

bool TweenPool::GotoSequence(NodeRef ref, Node& node, double position, bool backward) {
    node.position = position;
    if (position < node.delay || (backward && position <= node.delay)) {
        if (!node.started) return true;
        node.done = false;
        node.stepCount = 0;
        if (!GotoLocal(ref, node, 0.0, true)) return false;
        // The rewind can mark callbacks at time 0 as fired without running them, so the flags are
        // cleared afterwards and they run on the next pass.
        for (SequenceEntry& entry : node.entries) entry.fired = false;
        return Invoke(ref, &Node::onUpdate);
    }
    if (!node.started) {
        node.started = true;
        node.localPosition = 0.0;
        if (!Invoke(ref, &Node::onStart)) return false;
    }
    const double elapsed = position - node.delay;
    const double d = node.duration;
    const bool yoyo = node.loopType == LoopType::Yoyo;
    // An empty or zero-length sequence has no loop to divide by. It plays its entries once,
    // whatever its loop count, and then completes.
    if (d <= 0.0) {
        if (!node.done) {
            if (!GotoLocal(ref, node, 0.0, false)) return false;
            if (!Invoke(ref, &Node::onUpdate)) return false;
            node.stepCount = 1;
            if (!Invoke(ref, &Node::onStepComplete)) return false;
            node.done = true;
            return Invoke(ref, &Node::onComplete);
        }
        return true;
    }
    const double cycles = elapsed / d;
    const bool done = node.loops >= 0 && cycles >= node.loops;
    const int64_t steps = done ? node.loops : static_cast<int64_t>(std::floor(std::min(cycles, 9.0e15)));
    // Finish every loop passed in this step, firing what lies on the way.
    for (int64_t k = node.stepCount; k < steps; ++k) {
        const bool reversed = yoyo && k % 2 == 1;
        if (!GotoLocal(ref, node, reversed ? 0.0 : d, false)) return false;
        node.stepCount = k + 1;
        if (!Invoke(ref, &Node::onStepComplete)) return false;
        const bool more = node.loops < 0 || k + 1 < node.loops;
        // The last loop stops before the rewind, so the sequence rests on its final values.
        if (!more) break;
        if (!yoyo) {
            // The silent jump back restores the children, last one first, before the next loop
            // plays them forwards.
            if (!GotoLocal(ref, node, 0.0, true)) return false;
        }
        if (!yoyo || (k + 1) % 2 == 0) {
            // A yoyo turns forwards again only after an even number of loops. Moving backwards to
            // 0 leaves a callback at time 0 marked as fired, since its start is not past 0, so it
            // is cleared here.
            for (SequenceEntry& entry : node.entries) entry.fired = false;
        }
    }
    node.stepCount = steps;
    if (!done) {
        const double local = (cycles - static_cast<double>(steps)) * d;
        const bool reversed = yoyo && steps % 2 == 1;
        if (!GotoLocal(ref, node, reversed ? d - local : local, false)) return false;
    }
    if (!Invoke(ref, &Node::onUpdate)) return false;
    const bool wasDone = node.done;
    node.done = done;
    if (done && !wasDone) return Invoke(ref, &Node::onComplete);
    return true;
}

// Direction follows from comparing the new local time with the last one. The silent flag holds
// back callback entries only; callbacks of child nodes still run.
bool TweenPool::GotoLocal(NodeRef ref, Node& node, double local, bool silent) {
    const double from = node.localPosition;
    node.localPosition = local;
    if (local >= from) {
        // Forwards in start order, so a tween that follows another on the same value reads the
        // value its predecessor left.
        for (size_t i = 0; i < node.entries.size(); ++i) {
            SequenceEntry& entry = node.entries[i];
            // Entries are sorted by start, so no later one can be due.
            if (entry.start > local) break;
            if (entry.child.IsNull()) {
                if (entry.fired) continue;
                entry.fired = true;
                if (!silent && !InvokeEntry(ref, i)) return false;
                continue;
            }
            const Node* child = Get(entry.child);
            if (!child) continue;
            const double full = FullDuration(*child);
            // Limiting the target to the child's full length brings a child that was passed over
            // exactly to its end: with start 1, length 2 and local time 5 it goes to 2, not 4.
            const double target = std::min(local - entry.start, full);
            // A child already in place is not stepped again. The done test matters for zero-length
            // children: after a rewind they stand at 0, which is also their end, yet still have to
            // complete.
            if (child->started && child->position == target && (child->done || target < full)) continue;
            Goto(entry.child, target, false);
            // A child's callback may have killed the whole sequence, so the sequence itself is
            // checked rather than the child.
            if (!Alive(ref)) return false;
        }
        return true;
    }
    // Backwards in reverse order, so earlier tweens on the same value win.
    for (size_t i = node.entries.size(); i-- > 0;) {
        SequenceEntry& entry = node.entries[i];
        if (entry.child.IsNull()) {
            if (entry.start > local) entry.fired = false;  // fires again when passed forwards
            continue;
        }
        const Node* child = Get(entry.child);
        if (!child || !child->started) continue;
        const double raw = local - entry.start;
        const double full = FullDuration(*child);
        // The child ended before this local time, so it keeps its end value. With start 1 and
        // length 2, local time 4 gives 3, which is past its end.
        if (raw > full) continue;
        if (raw <= 0.0) {
            // A completed zero-length child also stands at position 0; its done flag shows that it
            // still has to be rewound.
            if (child->position <= 0.0 && !child->done) continue;
            Goto(entry.child, 0.0, true);
        } else {
            if (child->position == raw) continue;
            Goto(entry.child, raw, true);
        }
        if (!Alive(ref)) return false;
    }
    return true;
}

void TweenPool::Advance(NodeRef ref, double position) {
    Goto(ref, position, false);
    Node* node = Get(ref);
    if (!node) return;
    const PendingOp pending = node->pending;
    // Cleared before acting, so the request is carried out once. Requests are looked at before
    // done, which lets a Restart from onComplete keep the node alive instead of having it killed.
    node->pending = PendingOp::None;
    if (pending == PendingOp::Restart) {
        RestartNow(ref);
    } else if (pending == PendingOp::Complete) {
        CompleteNow(ref);
    } else if (node->done) {
        KillNow(ref);
    }
}

void TweenPool::CompleteNow(NodeRef ref) {
    Node* node = Get(ref);
    if (!node) return;
    if (node->busy > 0) {
        node->pending = PendingOp::Complete;
        return;
    }
    const double full = FullDuration(*node);
    if (full < kInfinity) {
        Goto(ref, full, false);
    } else {
        // Endless loops stop at the end of the loop in progress.
        const double elapsed = node->started ? std::max(node->position - node->delay, 0.0) : 0.0;
        // With duration 2, no delay and position 5, floor(2.5) + 1 = 3 loops, so the node moves to
        // position 6. The node never counts as done by itself, so the flag and onComplete are
        // handled here.
        const double loops = std::floor(elapsed / node->duration) + 1.0;
        if (!Goto(ref, node->delay + loops * node->duration, false)) return;
        node->done = true;
        if (!Invoke(ref, &Node::onComplete)) return;
    }
    node = Get(ref);
    if (!node) return;
    const PendingOp pending = node->pending;
    node->pending = PendingOp::None;
    // A Restart asked for by a callback during completion takes precedence over the kill.
    if (pending == PendingOp::Restart) {
        RestartNow(ref);
    } else {
        KillNow(ref);
    }
}

void TweenPool::RestartNow(NodeRef ref) {
    Node* node = Get(ref);
    if (!node) return;
    if (node->busy > 0) {
        node->pending = PendingOp::Restart;
        return;
    }
    // Going backwards to 0 restores the start values of a started node and calls its onUpdate. The
    // delay is then waited out again, because position includes it.
    if (!Goto(ref, 0.0, true)) return;
    node->position = 0.0;
    node->done = false;
    node->stepCount = 0;
    // Restarting also resumes a paused node.
    node->playing = true;
}

void TweenPool::KillNow(NodeRef ref) {
    Node* node = Get(ref);
    if (!node) return;
    // Marked before any callback runs, so a kill of the same node from its own onKill finds no
    // live node and returns. Children are killed first, so their onKill runs before that of the
    // sequence.
    node->killed = true;
    node->playing = false;
    for (const SequenceEntry& entry : node->entries) {
        if (!entry.child.IsNull()) KillNow(entry.child);
    }
    Invoke(ref, &Node::onKill, true);
    // The slot is only queued here, so callers must have a CallScope open to get it released.
    pending_.push_back(ref);
}

void TweenPool::Release(NodeRef ref) {
    Pool& pool = pools_[Slot(ref.kind)];
    Node& node = pool.nodes[ref.index];
    if (!node.inUse || node.generation != ref.generation) return;
    std::vector<SequenceEntry> entries = std::move(node.entries);
    Node old = std::move(node);
    node = Node{};
    // The new generation makes every older reference to this slot stale, and a second release of
    // the same reference is stopped by the check above.
    node.generation = old.generation + 1;
    entries.clear();  // keeps its storage for the next sequence in this slot
    node.entries = std::move(entries);
    pool.free.push_back(ref.index);
    // `old` dies here, with the pool consistent again should a captured object call back in.
}

void TweenPool::Update(double scaledDelta, double unscaledDelta) {
    if (updating_) {
        // A nested update would move nodes twice and erase from the active list while the outer
        // loop is indexing it.
        Log::Warning("[Tween] Update called from inside a tween callback; ignored.");
        return;
    }
    CallScope scope(*this);
    updating_ = true;
    const double scaled = CleanTime(scaledDelta);
    const double unscaled = CleanTime(unscaledDelta);
    // Nodes created by callbacks are appended and first advance on the next update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const NodeRef ref = active_[i];
        Node* node = Get(ref);
        // Nested nodes are skipped because their sequence moves them; stepping them here too would
        // advance them twice.
        if (!node || !node->parent.IsNull() || !node->playing) continue;
        Advance(ref, node->position + (node->realTime ? unscaled : scaled));
    }
    updating_ = false;
    // Dead and nested nodes leave the list only here, so between updates every scan of it has to
    // filter them out.
    std::erase_if(active_, [this](NodeRef ref) {
        const Node* node = Get(ref);
        return !node || !node->parent.IsNull();
    });
}

void TweenPool::Kill(NodeRef ref, bool complete) {
    CallScope scope(*this);
    if (!CheckControllable(Get(ref), "Kill")) return;
    // Completing moves the node to its end, with its callbacks, before the kill; a plain kill
    // leaves the values as they stand.
    if (complete) {
        CompleteNow(ref);
    } else {
        KillNow(ref);
    }
}

void TweenPool::Complete(NodeRef ref) {
    CallScope scope(*this);
    if (!CheckControllable(Get(ref), "Complete")) return;
    CompleteNow(ref);
}

void TweenPool::Restart(NodeRef ref) {
    CallScope scope(*this);
    if (!CheckControllable(Get(ref), "Restart")) return;
    RestartNow(ref);
}

void TweenPool::Pause(NodeRef ref) {
    // No callback runs and nothing is killed here, so no CallScope is needed.
    Node* node = Get(ref);
    if (CheckControllable(node, "Pause")) node->playing = false;
}

void TweenPool::Play(NodeRef ref) {
    Node* node = Get(ref);
    if (CheckControllable(node, "Play")) node->playing = true;
}

int TweenPool::KillTarget(const void* target, bool complete) {
    // Null is the target of nodes that were given none, so matching it would hit unrelated tweens.
    if (!target) return 0;
    CallScope scope(*this);
    int killed = 0;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const NodeRef ref = active_[i];
        const Node* node = Get(ref);
        if (!node || !node->parent.IsNull() || node->target != target) continue;
        // Counted as matched before the action, so a completion that is deferred because the node
        // is in mid-step is included.
        ++killed;
        if (complete) {
            CompleteNow(ref);
        } else {
            KillNow(ref);
        }
    }
    return killed;
}

int TweenPool::CompleteTarget(const void* target) {
    return KillTarget(target, true);
}

void TweenPool::KillAll(bool complete) {
    CallScope scope(*this);
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const NodeRef ref = active_[i];
        const Node* node = Get(ref);
        if (!node || !node->parent.IsNull()) continue;
        if (complete) {
            CompleteNow(ref);
        } else {
            KillNow(ref);
        }
    }
}

bool TweenPool::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(active_.begin(), active_.end(), [&](NodeRef ref) {
        const Node* node = Get(ref);
        return node && node->parent.IsNull() && node->target == target;
    });
}

int TweenPool::ActiveCount() const {
    // The list can still hold killed and nested nodes until the next update, so its size would be
    // too high.
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](NodeRef ref) {
        const Node* node = Get(ref);
        return node && node->parent.IsNull();
    }));
}

bool TweenPool::Insert(NodeRef sequence, NodeRef child, double at) {
    Node* seq = Get(sequence);
    Node* node = Get(child);
    if (!seq || !node || sequence.kind != NodeKind::Sequence) return false;
    // Entries are fixed once playback starts, because stepping walks them by index and by
    // reference while callbacks run.
    if (seq->started) {
        Log::Warning("[Tween] A sequence cannot take new entries once it has started.");
        return false;
    }
    if (!node->parent.IsNull() || node->started) {
        Log::Warning("[Tween] A tween can join one sequence only, and only before it starts.");
        return false;
    }
    // Walks from the sequence up through its parents. If A holds B, inserting A into B meets A on
    // the way up and is refused, which keeps the nesting free of cycles.
    for (NodeRef up = sequence; !up.IsNull(); up = At(up).parent) {
        if (up == child) {
            Log::Warning("[Tween] A sequence cannot contain itself.");
            return false;
        }
    }
    if (node->loops < 0) {
        Log::Warning("[Tween] Endless loops inside a sequence play once.");
        // An endless child would make the duration infinite, and the sequence would never reach
        // its end.
        node->loops = 1;
    }
    at = CleanTime(at);
    node->parent = sequence;
    node->playing = true;
    // The search lands after entries with the same start, so equal times play in the order of
    // insertion.
    auto pos = std::upper_bound(seq->entries.begin(), seq->entries.end(), at,
                                [](double t, const SequenceEntry& e) { return t < e.start; });
    seq->entries.insert(pos, SequenceEntry{child, at, nullptr, false});
    // A child inserted at 1 with a full length of 2.5 extends the sequence to at least 3.5.
    seq->duration = std::max(seq->duration, at + FullDuration(*node));
    seq->lastStart = at;
    // Searches by target skip nested nodes, so the sequence takes over the target of its first
    // child that has one and can be found through it.
    if (!seq->target) seq->target = node->target;
    return true;
}

bool TweenPool::InsertCallback(NodeRef sequence, double at, std::function<void()> callback) {
    Node* seq = Get(sequence);
    if (!seq || sequence.kind != NodeKind::Sequence) return false;
    if (seq->started) {
        Log::Warning("[Tween] A sequence cannot take new entries once it has started.");
        return false;
    }
    at = CleanTime(at);
    auto pos = std::upper_bound(seq->entries.begin(), seq->entries.end(), at,
                                [](double t, const SequenceEntry& e) { return t < e.start; });
    seq->entries.insert(pos, SequenceEntry{NodeRef{}, at, std::move(callback), false});
    // A callback takes no time, so the sequence only has to reach its start. Unlike Insert,
    // lastStart is left alone and still refers to a child node.
    seq->duration = std::max(seq->duration, at);
    return true;
}

bool TweenPool::Prepend(NodeRef sequence, double interval) {
    Node* seq = Get(sequence);
    if (!seq || sequence.kind != NodeKind::Sequence || seq->started) return false;
    interval = CleanTime(interval);
    // Shifting all entries by the same amount keeps them sorted.
    for (SequenceEntry& entry : seq->entries) entry.start += interval;
    seq->duration += interval;
    seq->lastStart += interval;
    return true;
}

bool TweenPool::AppendInterval(NodeRef sequence, double interval) {
    Node* seq = Get(sequence);
    if (!seq || sequence.kind != NodeKind::Sequence || seq->started) return false;
    // No entry stands for the interval; the longer duration alone makes the wait at the end.
    seq->duration += CleanTime(interval);
    return true;
}

}  // namespace vora::detail
