/*
 * Fills a tween engine with endless tweens, some grouped in sequences, and times one update of
 * them all. Getter and setter lambdas hold references to elements of local vectors, which are
 * sized up front and must not grow while the engine updates: a reallocation would leave the
 * references dangling.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween_engine.hpp"

namespace vora {
namespace {

// One frame with the application's capacity in use: 150 sequences of two tweens and a
// callback each, plus 200 lone tweens (500 tweens in all), looping so that none dies.
void BM_UpdateAtCapacity(benchmark::State& state) {
    TweenEngine engine;
    engine.SetCapacity(500, 150);
    std::vector<TweenVec3> scales(100);
    std::vector<TweenColor> colors(200);
    std::vector<float> alphas(50);
    int calls = 0;
    for (TweenVec3& s : scales) {
        engine.To([&s] { return s; }, [&s](TweenVec3 v) { s = v; }, TweenVec3{1.35f, 1.35f, 1.0f}, 0.5f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo);
    }
    std::vector<float> sequenced(150);
    for (size_t i = 0; i < 150; ++i) {
        float& v = sequenced[i];
        TweenColor& c = colors[i];
        Sequence seq = engine.CreateSequence();
        // The 0.3 s colour tween runs beside the 0.5 s one, so the longer sets the callback's
        // pace, about once in 30 frames.
        seq.Append(engine.To([&v] { return v; }, [&v](float x) { v = x; }, 0.75f, 0.5f))
            .Join(engine.To([&c] { return c; }, [&c](TweenColor x) { c = x; }, TweenColor{1, 0, 0, 1}, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    // The last 50 colours, with 100 scales and 50 alphas, make up the 200 lone tweens.
    for (size_t i = 150; i < 200; ++i) {
        TweenColor& c = colors[i];
        engine.To([&c] { return c; }, [&c](TweenColor x) { c = x; }, TweenColor{0, 1, 0, 1}, 0.2f)
            .SetLoops(-1);
    }
    for (float& a : alphas) {
        engine.To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.15f).SetUpdate(true).SetLoops(-1);
    }
    // An update of zero length keeps first-update work out of the timing.
    engine.Update(0.0f, 0.0f);
    for (auto _ : state) {
        engine.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_UpdateAtCapacity)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vora
