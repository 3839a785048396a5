#pragma once
// Storage and stepping of tweens and sequences behind TweenEngine and the handles.
// Nodes live in deques so that references stay valid while callbacks create more
// nodes; slots freed during an update are recycled only after it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.hpp"

namespace vora {

/// How a tween with several loops plays each further loop.
enum class LoopType {
    Restart,      ///< every loop plays from the start value
    Yoyo,         ///< every other loop plays backwards
    Incremental,  ///< every loop continues from the previous end (tweens only; sequences restart)
};

namespace detail {

inline constexpr int kMaxComponents = 4;
using Components = std::array<double, kMaxComponents>;

enum class NodeKind : uint8_t { Tween = 0, Sequence = 1 };

/// Names one node; stale once the node has been released (generation differs).
struct NodeRef {
    NodeKind kind = NodeKind::Tween;
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool IsNull() const { return index == UINT32_MAX; }
    bool operator==(const NodeRef&) const = default;
};

enum class TweenMode : uint8_t { To, Punch };
enum class PendingOp : uint8_t { None, Complete, Restart };

/// One child of a sequence: a nested node or a callback, at a start time.
struct SequenceEntry {
    NodeRef child;  // null for callbacks
    double start = 0.0;
    std::function<void()> callback;
    bool fired = false;
};

/// A tween or sequence slot.
struct Node {
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool started = false;
    bool playing = true;
    bool realTime = false;
    bool relative = false;
    bool from = false;
    bool done = false;  // reached its end playing forwards
    PendingOp pending = PendingOp::None;
    int busy = 0;  // nesting depth of steps in progress on this node

    const void* target = nullptr;
    double delay = 0.0;
    double duration = 0.0;
    int loops = 1;  // -1 plays for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    double overshoot = kDefaultOvershoot;
    double position = 0.0;  // time since the tween was (re)started, delay included
    int64_t stepCount = 0;  // loops finished at `position`
    NodeRef parent;         // the sequence holding this node, if any

    // Tweens.
    TweenMode mode = TweenMode::To;
    int components = 1;
    Components given{};   // end value (To) or punch vector (Punch) as passed in
    Components start{};   // value at progress 0
    Components end{};     // value at progress 1 of the first loop
    Components change{};  // end minus start
    int vibrato = 10;
    double elasticity = 1.0;
    std::function<void(double*)> getter;
    std::function<void(const double*)> setter;

    // Sequences.
    std::vector<SequenceEntry> entries;  // sorted by start, insertion order among equals
    double lastStart = 0.0;              // start of the last appended, inserted or joined child
    double localPosition = 0.0;          // position inside the current loop

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

using NodeCallback = std::function<void()> Node::*;

/// Owner of every node of one engine.
class TweenPool {
public:
    TweenPool();

    void SetCapacity(size_t tweens, size_t sequences);
    size_t Capacity(NodeKind kind) const { return pools_[Slot(kind)].capacity; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    /// A fresh node, playing, registered to start on the next update.
    NodeRef Create(NodeKind kind);
    /// The live node, or null when the reference is stale, killed or null.
    Node* Get(NodeRef ref);
    const Node* Get(NodeRef ref) const;

    void Update(double scaledDelta, double unscaledDelta);

    void Kill(NodeRef ref, bool complete);
    void Complete(NodeRef ref);
    void Restart(NodeRef ref);
    void Pause(NodeRef ref);
    void Play(NodeRef ref);

    int KillTarget(const void* target, bool complete);
    int CompleteTarget(const void* target);
    void KillAll(bool complete);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;

    /// Places `child` into `sequence` at `at` (seconds); false (with a warning) when refused.
    bool Insert(NodeRef sequence, NodeRef child, double at);
    bool InsertCallback(NodeRef sequence, double at, std::function<void()> callback);
    /// Shifts every entry of `sequence` by `interval`.
    bool Prepend(NodeRef sequence, double interval);
    bool AppendInterval(NodeRef sequence, double interval);

    /// Delay plus every loop; infinite for endless loops.
    double FullDuration(const Node& node) const;
    /// One loop.
    double LoopDuration(const Node& node) const { return node.duration; }

    /// Top-level nodes may be controlled through handles; nested ones follow their sequence.
    bool CheckControllable(const Node* node, std::string_view operation) const;

private:
    struct Pool {
        std::deque<Node> nodes;
        std::vector<uint32_t> free;
        size_t capacity = 0;
    };

    static size_t Slot(NodeKind kind) { return static_cast<size_t>(kind); }
    Node& At(NodeRef ref) { return pools_[Slot(ref.kind)].nodes[ref.index]; }
    void Grow(NodeKind kind, size_t capacity, bool warn);

    /// Runs one callback of a live (or, with allowKilled, killed) node; false once the node is dead.
    bool Invoke(NodeRef ref, NodeCallback callback, bool allowKilled = false);
    bool InvokeEntry(NodeRef ref, size_t entry);
    bool Alive(NodeRef ref) { return Get(ref) != nullptr; }

    /// Moves the node to `position`; false when it was killed on the way. Moving backwards to
    /// the start restores the start value.
    bool Goto(NodeRef ref, double position, bool backward);
    bool GotoTween(NodeRef ref, Node& node, double position, bool backward);
    bool GotoSequence(NodeRef ref, Node& node, double position, bool backward);
    bool GotoLocal(NodeRef ref, Node& node, double local, bool silent);
    void StartTween(Node& node);
    void ApplyTween(Node& node, int64_t loop, double progress);

    /// Moves a top-level node and settles completion and deferred requests.
    void Advance(NodeRef ref, double position);
    void CompleteNow(NodeRef ref);
    void RestartNow(NodeRef ref);
    void KillNow(NodeRef ref);
    void Release(NodeRef ref);
    friend class CallScope;

    std::array<Pool, 2> pools_;
    std::vector<NodeRef> active_;   // top-level nodes in creation order
    std::vector<NodeRef> pending_;  // killed nodes awaiting release
    Ease defaultEase_ = Ease::OutQuad;
    int depth_ = 0;
    bool updating_ = false;
};

}  // namespace detail
}  // namespace vora
