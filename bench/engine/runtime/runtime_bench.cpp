// One frame of a busy scene: 1,000 behaviours updating and 1,000 routines
// resuming every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/engine.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {
namespace {

class Spinner : public Behaviour {
public:
    double angle = 0.0;

protected:
    // With the 1/60 s step used below, the angle grows by 1.5 a frame.
    void Update() override { angle += Scenes().Loop().Time().deltaTime * 90.0; }
};

// Never finishes, so the number of live routines stays constant. The coroutine keeps a reference,
// not a copy: the counter must live as long as the routine can be resumed.
Routine Pulse(int& counter) {
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ManualClock clock;
    auto engine = std::make_unique<Engine>(clock);
    int pulses = 0;
    for (int i = 0; i < count; ++i) {
        auto& spinner = engine->Scenes().CreateObject("spinner").AddComponent<Spinner>();
        spinner.StartRoutine(Pulse(pulses));
    }
    // Time is moved by hand before each frame, so the step does not depend on how fast the machine
    // runs the loop.
    clock.Advance(1.0 / 60.0);
    engine->Loop().RunFrame();  // Start runs once, outside the measurement
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        engine->Loop().RunFrame();
    }
    benchmark::DoNotOptimize(pulses);
    // One item is a behaviour's update together with the resume of its routine.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SharedRunnerRoutines(benchmark::State& state) {
    ManualClock clock;
    auto engine = std::make_unique<Engine>(clock);
    int pulses = 0;
    // These routines have no behaviour or scene object behind them, which leaves out the Update
    // calls of the benchmark above. No frame runs before the loop, so the first resume is timed
    // too.
    for (int i = 0; i < state.range(0); ++i) FrameRoutineRunner::Run(Pulse(pulses));
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        engine->Loop().RunFrame();
    }
    benchmark::DoNotOptimize(pulses);
}
BENCHMARK(BM_SharedRunnerRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vora
