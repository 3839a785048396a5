#pragma once
// Weighted picker with maximum draw counts, muting and a probability drop.
// One float draw from the global generator per pick, so draws are fixed by
// the seed and the order of calls.
#include <cstdint>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace vora {

/// Draws items from a small weighted list; drawn items hand probability to the others.
template <typename T>
class ModularRandomizer {
public:
    /// One entry of the list.
    class RandomableObject {
    public:
        RandomableObject(T item, int32_t maximumCount, bool countless, float priority, float probabilityDrop,
                         bool muted)
            : item_(item), priority_(priority), muted_(muted), countless_(countless), mCount_(maximumCount) {
            if (maximumCount <= 0) throw GeneralError("Maximum count cannot be <= 0!");
            set_ProbabilityDrop(probabilityDrop);
        }

        const T& item() const { return item_; }
        float priority() const { return priority_; }
        bool muted() const { return muted_; }
        void set_muted(bool m) { muted_ = m; }
        bool countless() const { return countless_; }
        int32_t count() const { return mCount_; }
        /// No effect on a countless entry.
        void set_count(int32_t c) {
            if (!countless_) mCount_ = c;
        }
        float ProbabilityDrop() const { return probabilityDrop_; }
        void set_ProbabilityDrop(float v) { probabilityDrop_ = Clamp01(v); }
        float Probability() const { return probability_; }
        void set_Probability(float v) { probability_ = Clamp01(v); }

    private:
        // Comparisons as written, so a not-a-number passes through unchanged.
        static float Clamp01(float v) {
            if (v < 0.0f) return 0.0f;
            if (v > 1.0f) return 1.0f;
            return v;
        }

        T item_;
        float priority_;
        bool muted_;
        bool countless_;
        int32_t mCount_;
        float probabilityDrop_ = 0.0f;
        float probability_ = 0.0f;
    };

    /// Ignored when maximumCount <= 0 or priority <= 0.
    void Add(T item, int32_t maximumCount, float priority, float probabilityDrop, bool countless = false,
             bool muted = false) {
        if (maximumCount <= 0 || priority <= 0) return;
        prioritySum_ += priority;
        isInitialized_ = false;
        randomableObjects_.emplace_back(item, maximumCount, countless, priority, probabilityDrop, muted);
    }

    /// Back to a new, empty randomizer, keeping the list's storage.
    void Clear() {
        randomableObjects_.clear();
        prioritySum_ = 0.0f;
        isInitialized_ = false;
        peekedStored_ = -1;
    }

    void Remove(const T& item, bool removeAllInstances = true) {
        for (size_t i = 0; i < randomableObjects_.size();) {
            if (randomableObjects_[i].item() == item) {
                prioritySum_ -= randomableObjects_[i].priority();
                isInitialized_ = false;
                randomableObjects_.erase(randomableObjects_.begin() + static_cast<std::ptrdiff_t>(i));
                if (!removeAllInstances) return;
            } else {
                ++i;
            }
        }
    }

    /// Every probability becomes priority / prioritySum.
    void Initialize() {
        for (auto& o : randomableObjects_) o.set_Probability(o.priority() / prioritySum_);
        isInitialized_ = true;
    }

    void Mute(const T& item) { SetMuted(item, true); }
    void Unmute(const T& item) { SetMuted(item, false); }

    bool IsEmpty() const { return randomableObjects_.empty(); }

    bool CanBeRandomized(const T& item) const {
        for (const auto& o : randomableObjects_)
            if (o.item() == item && o.count() > 0 && !o.muted()) return true;
        return false;
    }

    bool CanRandomize() const {
        if (randomableObjects_.empty()) return false;
        for (const auto& o : randomableObjects_)
            if (!o.muted()) return true;
        return false;
    }

    /// Chooses an entry and remembers it, without changing any state.
    T PeekRandom() {
        if (!isInitialized_) throw GeneralError("Cannot get random item before initializing the randomizer!");
        float total = 0.0f;
        for (const auto& o : randomableObjects_)
            if (!o.muted()) total += o.Probability();
        const float r = Random::Range(0.0f, total);
        float running = 0.0f;
        for (size_t i = 0; i < randomableObjects_.size(); ++i) {
            const auto& o = randomableObjects_[i];
            if (o.muted()) continue;
            running += o.Probability();
            if (r <= running) {
                peekedStored_ = static_cast<int32_t>(i);
                return o.item();
            }
        }
        if (running == 0.0f) return T{};
        // Only reachable with a not-a-number probability (priorities far apart leave the
        // drop over a zero remainder): the last entry that is not muted, never a muted one.
        for (size_t i = randomableObjects_.size(); i-- > 0;) {
            if (randomableObjects_[i].muted()) continue;
            peekedStored_ = static_cast<int32_t>(i);
            return randomableObjects_[i].item();
        }
        return T{};
    }

    /// Applies the draw bookkeeping to the entry chosen by the last PeekRandom.
    void AcceptPreviouslyPeeked() {
        Accept(static_cast<size_t>(peekedStored_));
        peekedStored_ = -1;
    }

    /// A draw with its bookkeeping; logs and returns the default value when nothing can be drawn.
    T GetRandom() {
        if (!CanRandomize()) {
            Log::Error("Randomization not possible!");
            return T{};
        }
        T item = PeekRandom();
        if (peekedStored_ >= 0) Accept(static_cast<size_t>(peekedStored_));
        peekedStored_ = -1;
        return item;
    }

    const std::vector<RandomableObject>& randomableObjects() const { return randomableObjects_; }
    float prioritySum() const { return prioritySum_; }
    bool isInitialized() const { return isInitialized_; }
    int32_t peekedStored() const { return peekedStored_; }

private:
    void SetMuted(const T& item, bool muted) {
        for (auto& o : randomableObjects_)
            if (o.item() == item) o.set_muted(muted);
    }

    void Accept(size_t i) {
        RandomableObject& e = randomableObjects_[i];
        const float s = prioritySum_;
        const float p = e.priority();
        const int32_t c = e.count() - 1;
        e.set_count(c);
        float drop = e.Probability();
        if (c != 0) {
            if (e.Probability() <= e.ProbabilityDrop()) {
                drop = e.Probability();
                e.set_count(0);
            } else {
                drop = e.ProbabilityDrop();
                e.set_Probability(e.Probability() - e.ProbabilityDrop());
            }
        }
        for (size_t k = 0; k < randomableObjects_.size(); ++k) {
            if (k == i) continue;
            auto& o = randomableObjects_[k];
            o.set_Probability(o.Probability() + drop * (o.priority() / (s - p)));
        }
        if (e.count() == 0) {
            prioritySum_ = s - p;
            randomableObjects_.erase(randomableObjects_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<RandomableObject> randomableObjects_;
    float prioritySum_ = 0.0f;
    bool isInitialized_ = false;
    int32_t peekedStored_ = -1;
};

}  // namespace vora
