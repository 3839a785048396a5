#pragma once
// Which promoted game a placement shows. The draws are the cross promotion's own (a splitmix64
// sequence seeded from the system's entropy unless a test names the seed): the pinned level
// generator is never touched, so a promotion shown never shifts the levels.
//
// `SameForAll` keeps its game for every placement and draws again only when it has none or its game
// is no longer a candidate (pressed, its pictures gone, the configuration changed); `RandomPerPlacement`
// draws anew on every request. A draw picks among the candidates the model hands in (ready, not
// pressed, weight above 0) with chances in proportion to their weights.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/cross_promo/cross_promo_config.hpp"
#include "engine/core/split_mix.hpp"

namespace vora {

/// The cross promotion's random numbers.
class CrossPromoDraws {
public:
    /// Seeded from the system's entropy source.
    CrossPromoDraws();
    explicit CrossPromoDraws(uint64_t seed) : mix_(seed) {}

    uint64_t Next() { return mix_.Next(); }
    /// Uniform in [0, 1).
    double Unit() { return mix_.Unit(); }

private:
    SplitMix64 mix_;
};

class ICrossPromoRandomizer {
public:
    virtual ~ICrossPromoRandomizer() = default;
    /// The promotion to show, or none when no candidate can be drawn.
    virtual std::optional<CrossPromoData> GetData() = 0;
};

class BaseCrossPromoRandomizer : public ICrossPromoRandomizer {
public:
    using Candidates = std::function<std::vector<CrossPromoData>()>;

    /// `candidates` lists the promotions that may show now; `draws` must outlive the randomizer.
    BaseCrossPromoRandomizer(Candidates candidates, CrossPromoDraws& draws)
        : candidates_(std::move(candidates)), draws_(draws) {}

protected:
    /// A weighted draw among the candidates (weights of 0 or less never win); none without one.
    std::optional<CrossPromoData> GetRandomData();
    std::vector<CrossPromoData> CurrentCandidates() const {
        return candidates_ ? candidates_() : std::vector<CrossPromoData>{};
    }

private:
    Candidates candidates_;
    CrossPromoDraws& draws_;
};

/// One game for every placement.
class SameForAll : public BaseCrossPromoRandomizer {
public:
    using BaseCrossPromoRandomizer::BaseCrossPromoRandomizer;
    std::optional<CrossPromoData> GetData() override;

private:
    std::string kept_;
};

/// A new draw for every placement.
class RandomPerPlacement : public BaseCrossPromoRandomizer {
public:
    using BaseCrossPromoRandomizer::BaseCrossPromoRandomizer;
    std::optional<CrossPromoData> GetData() override { return GetRandomData(); }
};

/// The weighted pick itself: the index of the entry `unit` (in [0, 1)) falls on when the entries'
/// positive weights are laid end to end; none when no weight is above 0.
std::optional<size_t> PickWeighted(const std::vector<float>& weights, double unit);

}  // namespace vora
