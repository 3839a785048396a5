/*
 * Draws a promoted game with chances in proportion to weight. GetRandomData lists the candidates'
 * weights in order and PickWeighted turns one random number into an index in that list; SameForAll
 * adds a memory of the last game drawn.
 */
#include "economy/cross_promo/cross_promo_randomizer.hpp"

#include <cmath>

#include "engine/platform/device_id.hpp"

namespace vora {
namespace {

bool Drawable(float weight) {
    return std::isfinite(weight) && weight > 0.0f;
}

}  // namespace

CrossPromoDraws::CrossPromoDraws() : mix_(EntropySeed64()) {}

std::optional<size_t> PickWeighted(const std::vector<float>& weights, double unit) {
    double total = 0.0;
    std::optional<size_t> last;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!Drawable(weights[i])) continue;
        total += weights[i];
        last = i;
    }
    if (!last) return std::nullopt;
    const double target = unit * total;
    double running = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!Drawable(weights[i])) continue;
        running += weights[i];
        if (target < running) return i;
    }
    // Rounding can leave the target at the very end: the last drawable entry, never another.
    return last;
}

std::optional<CrossPromoData> BaseCrossPromoRandomizer::GetRandomData() {
    std::vector<CrossPromoData> candidates = CurrentCandidates();
    std::vector<float> weights;
    weights.reserve(candidates.size());
    for (const CrossPromoData& data : candidates) weights.push_back(data.weight);
    const std::optional<size_t> picked = PickWeighted(weights, draws_.Unit());
    if (!picked) return std::nullopt;
    return std::move(candidates[*picked]);
}

std::optional<CrossPromoData> SameForAll::GetData() {
    if (!kept_.empty()) {
        // Looked up by name among the current candidates, so the result carries the present
        // pictures and link.
        for (CrossPromoData& data : CurrentCandidates())
            if (data.gameName == kept_) return std::move(data);
    }
    std::optional<CrossPromoData> drawn = GetRandomData();
    kept_ = drawn ? drawn->gameName : std::string();
    return drawn;
}

}  // namespace vora
