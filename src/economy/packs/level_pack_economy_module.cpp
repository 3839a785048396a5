/*
 * Sets up the pack economy in two steps. MapBindings registers the config and connects interfaces,
 * signals and views to their implementations, commands and mediators. Initialize then compares the
 * pack lists, listens to the gameplay flow's hooks, starts the one-off search for an unclaimed
 * reward and adds two script openers. The hook and the search both reach the reward window through
 * ShowLevelPackRewardSignal, while the openers create their windows directly.
 */
#include "economy/packs/level_pack_economy_module.hpp"

#include <charconv>
#include <string>
#include <vector>

#include "economy/packs/level_pack_economy_commands.hpp"
#include "economy/packs/level_pack_economy_config.hpp"
#include "economy/packs/level_pack_economy_signals.hpp"
#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "economy/packs/level_pack_window_constructors.hpp"
#include "economy/packs/level_pack_window_mediators.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/haptics/haptic_type.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/haptics_model.hpp"
#include "services/config/config_registry.hpp"
#include "ui/windows/script_window_openers.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {
namespace {

/// The pack id of a script's pack number argument (1 to the number of packs).
int PackArgument(const std::string& window, const std::vector<std::string>& args, int numPacks) {
    // Built up front because both errors below start from it.
    const std::string usage = window + " needs a pack number from 1 to " + std::to_string(numPacks);
    if (args.size() != 1) throw ArgumentError(usage);
    int number = 0;
    const std::string& text = args[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end check turns away '3x'; '
    // 2' and '+2' fail too, as it skips no spaces and takes no plus sign. With 0 packs, no number
    // passes.
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > numPacks)
        throw ArgumentError(usage + ", not '" + EscapeControlBytes(text) + "'");
    // Scripts count packs from 1, pack ids start at 0: '2' becomes 1.
    return number - 1;
}

/// A finished pack whose reward was never claimed (the game stopped while its window was up, or the
/// pack was finished before the reward existed) offers it once the game has started, on the pack list.
Routine OfferMissedReward(Injector* injector) {
    // Everything is resolved after this wait, so none of the work below runs inside Initialize;
    // the injector is held as a plain pointer and must outlive the routine.
    co_await NextFrame();
    LevelPacksModel& packs = injector->Get<LevelPacksModel>();
    const LevelPacksConfig* config = packs.levelPacksConfig;
    if (!config) co_return;
    for (int p = 0; p < config->NumPacks(); ++p) {
        const int levels = config->NumLevels(p);
        // A pack without levels has to be ruled out, as 0 completed of 0 would count as finished.
        // With 20 levels, 19 completed is skipped and 20 goes on if the reward is unclaimed.
        if (levels <= 0 || packs.NumCompletedLevels(p) < levels || packs.IsRewardClaimed(p)) continue;
        Log::Info("[LevelPacks] The reward of pack " + std::to_string(p + 1) + " is still to be claimed.");
        injector->Get<ShowTabSignal>().Dispatch(TabType::LevelPacks);
        injector->Get<ShowLevelPackRewardSignal>().Dispatch(p);
        // One window per run: if packs 2 and 4 both wait, pack 2 is offered and pack 4 is left for
        // a later run.
        co_return;
    }
}

}  // namespace

void LevelPackEconomyModule::MapBindings() {
    GetInstance<ConfigRegistry>().Register<LevelPackEconomyConfig>();
    // Progression and the level reward read the pack economy through their own interfaces.
    injectionBinder->Bind<IPackUnlockPolicy>().To<EconomyPackUnlockPolicy>().ToSingleton();
    injectionBinder->Bind<IStarRewardRate>().To<EconomyStarRewardRate>().ToSingleton();

    BindSignalToCommand<ShowLevelPackLockedSignal, ShowLevelPackLockedCommand>();
    BindSignalToCommand<TryUnlockLevelPackCurrencySignal, TryUnlockLevelPackCurrencyCommand>();
    BindSignalToCommand<TryUnlockLevelPackAdSignal, TryUnlockLevelPackAdCommand>();
    BindSignalToCommand<ShowLevelPackRewardSignal, ShowLevelPackRewardCommand>();
    BindSignalToCommand<ClaimLevelPackRewardSignal, ClaimLevelPackRewardCommand>();

    mediationBinder->Bind<UnlockPackCurrencyButton>().To<UnlockPackCurrencyButtonMediator>();
    mediationBinder->Bind<UnlockPackAdButton>().To<UnlockPackAdButtonMediator>();
    mediationBinder->Bind<LevelPackRewardWindow>().To<LevelPackRewardWindowMediator>();
    mediationBinder->Bind<GiftContinueButton>().To<GiftContinueButtonMediator>();
    mediationBinder->Bind<GiftDoubleButton>().To<GiftDoubleButtonMediator>();
}

void LevelPackEconomyModule::Initialize() {
    Injector* injector = injectionBinder;
    // Copied into the openers below, so their range stays as it is now even if the config changes
    // later.
    const int numPacks = GetInstance<LevelPacksConfig>().NumPacks();
    const auto& economy = GetInstance<LevelPackEconomyConfig>();
    // Packs past the list are free, pay nothing and unlock with progression (GetData).
    if (static_cast<int>(economy.levelPackDatas.size()) < numPacks)
        Log::Error("[LevelPacks] LevelPackEconomyConfig lists " +
                   std::to_string(economy.levelPackDatas.size()) + " packs of " + std::to_string(numPacks) +
                   "; the others are free and pay no reward.");

    // The gameplay flow's hand-over after a pack's last level: the reward window, and after it the
    // completion's sound and pulse.
    auto& hooks = GetInstance<GameplayFlowHooks>();
    // Taken as a reference so that the listener's capture means the injector's signal, not a local
    // that ends with Initialize.
    auto& showReward = GetInstance<ShowLevelPackRewardSignal>();
    connections_ +=
        hooks.ShowLevelPackReward.AddListener([&showReward](int pack) { showReward.Dispatch(pack); });
    connections_ += hooks.PlayPackCompleted.AddListener([injector] {
        // Looked up when the hook fires, and each may be absent: without the player or the clips
        // there is no sound, without HapticsModel no pulse.
        auto* player = injector->TryGet<AudioPlayerModel>();
        auto* clips = injector->TryGet<AudioClipsConfig>();
        if (player && clips) player->PlaySfx(clips->levelPackComplete3);
        if (auto* haptics = injector->TryGet<HapticsModel>()) haptics->Trigger(HapticType::LightImpact);
    });

    FrameRoutineRunner::Run(OfferMissedReward(injector));

    // Goes past ShowLevelPackLockedCommand and its unlocked check, so the locked window is created
    // for an open pack too.
    connections_ +=
        ScriptWindowOpeners::Add("pack-locked", [injector, numPacks](const std::vector<std::string>& args) {
            const int pack = PackArgument("pack-locked", args, numPacks);
            injector->Get<WindowFactory>()
                .CreateWindow<LevelPackLockedWindow>(LevelPackLockedWindowConstructor(pack))
                .Show();
        });
    // Does not check that the pack is completed or that its reward is unclaimed.
    connections_ +=
        ScriptWindowOpeners::Add("pack-reward", [injector, numPacks](const std::vector<std::string>& args) {
            const int pack = PackArgument("pack-reward", args, numPacks);
            injector->Get<WindowFactory>()
                .CreateWindow<LevelPackRewardWindow>(LevelPackRewardWindowConstructor(pack))
                .Show();
        });
}

}  // namespace vora
