/*
 * Times two paths of the injection framework: a signal dispatched to three bound commands, and
 * injection into one command without a signal. Both take Counter and Config as singletons from a
 * local injector, while a command's two int fields get values that change per call. Models are
 * bound first, because the commands need them when they are filled.
 */
#include <benchmark/benchmark.h>

#include "engine/di/command_binder.hpp"
#include "engine/di/injector.hpp"
#include "framework/core/vora_command.hpp"
#include "framework/core/vora_signal.hpp"

namespace vora {
namespace {

struct Counter {
    long total = 0;
};
struct Config {
    int factor = 2;
};

class ScoredSignal : public VoraSignal<int, int> {};

// N gives each instantiation its own type, so one signal can be bound to three separate commands.
template <int N>
struct ScoreCommand : VoraCommand {
    Counter* counter = nullptr;
    Config* config = nullptr;
    int stars = 0;
    int total = 0;
    VORA_INJECT(counter, config, stars, total)
    void Execute() override { counter->total += (stars + total) * config->factor + N; }
};

void BindModels(Injector& injector) {
    injector.Bind<Counter>().ToSingleton();
    injector.Bind<Config>().ToSingleton();
}

void BM_DispatchSignalBoundToThreeCommands(benchmark::State& state) {
    Injector injector;
    BindModels(injector);
    CommandBinder binder(injector);
    binder.GetOrCreateBinding<ScoredSignal>()
        .To<ScoreCommand<1>>()
        .To<ScoreCommand<2>>()
        .To<ScoreCommand<3>>();
    ScoredSignal& signal = injector.Get<ScoredSignal>();
    int stars = 0;
    for (auto _ : state) {
        // The first argument cycles through 0 to 3. The first dispatch passes 0 and 3, so the
        // commands add 7, 8 and 9.
        signal.Dispatch(stars++ & 3, 3);
    }
    benchmark::DoNotOptimize(injector.Get<Counter>().total);
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_DispatchSignalBoundToThreeCommands);

void BM_ResolveInjectedCommand(benchmark::State& state) {
    Injector injector;
    BindModels(injector);
    const int stars = 2;
    const int total = 3;
    for (auto _ : state) {
        ScoreCommand<0> command;
        // Both entries are int, so the type alone cannot tell them apart; they follow the field
        // order in VORA_INJECT.
        SuppliedValue supplied[] = {{typeid(int), &stars}, {typeid(int), &total}};
        injector.InjectInto(command, supplied);
        benchmark::DoNotOptimize(command.config);
    }
}
BENCHMARK(BM_ResolveInjectedCommand);

}  // namespace
}  // namespace vora
