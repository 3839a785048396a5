// The level generation page: for every shipped parameter set it generates seeds 0..119 and prints
// the FNV-1a hash of their records (or of the rejecting check's name), the same table the native
// golden level test pins, so the browser's levels can be compared with the native ones line by
// line. The last line gives the generation rate.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_factory.hpp"

namespace {

std::uint64_t Fnv1a(std::uint64_t h, const std::string& text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr std::int32_t kSeeds = 120;

}  // namespace

int main() {
    try {
        const auto sets = vora::LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
        if (sets.empty()) {
            std::fprintf(stderr, "generate: no parameter set under %s/params\n", VORA_ASSETS_DIR);
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        int generated = 0;
        for (const auto& p : sets) {
            vora::LevelGenerator g;
            g.Initialize(p);
            std::uint64_t h = 1469598103934665603ull;
            for (std::int32_t seed = 0; seed < kSeeds; ++seed) {
                auto level = g.Generate(seed);
                h = Fnv1a(h, level ? vora::ToJsonText(vora::LevelFactory::SerializeLevelModel(*level))
                                   : g.lastRejectedBy());
                ++generated;
            }
            std::printf("set %d seeds 0..%d hash 0x%016llx\n", int(p.id), kSeeds - 1,
                        static_cast<unsigned long long>(h));
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("generated %d seeds in %.3f s (%.0f seeds/s)\n", generated, seconds,
                    seconds > 0 ? generated / seconds : 0.0);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generate: %s\n", e.what());
        return 1;
    }
}
