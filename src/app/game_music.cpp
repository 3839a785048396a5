#include "app/game_music.hpp"

#include <chrono>
#include <future>

#include "app/game_sound_set.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "services/audio/audio_player_model.hpp"

namespace vora {
namespace {

bool IsMade(const std::shared_future<AudioClipPtr>& making) {
    return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The one making of the process; the synthesis reads only the set's recipes, which never change.
// The set is made first, so that it outlives the making (statics end in the reverse order) and an
// exit during the making waits for it to end. A browser page has no threads: there the music is
// made on the spot, when first asked for.
std::shared_future<AudioClipPtr>& Making() {
    GameSoundSet& set = GameSoundSet::Shared();
#ifdef __EMSCRIPTEN__
    static std::shared_future<AudioClipPtr> making = [&set] {
        std::promise<AudioClipPtr> made;
        made.set_value(set.Synthesize(GameSoundSet::kMusic));
        return made.get_future().share();
    }();
#else
    static std::shared_future<AudioClipPtr> making =
        std::async(std::launch::async, [&set] { return set.Synthesize(GameSoundSet::kMusic); }).share();
#endif
    return making;
}

// Parameters are plain values: the frame keeps them, and what must live until the music plays is
// held inside the routine.
// The wait is no pending work: scripts that wait for the game to settle do not wait for the music,
// so what they see does not depend on how long the making took.
Routine PlayWhenMade(AudioPlayerModel* player, float volume) {
    co_await WaitUntil([] { return IsMade(Making()); });
    player->PlayMusic(Making().get(), volume);
}

}  // namespace

void StartGameMusic(AudioPlayerModel& player, float volume) {
    const std::shared_future<AudioClipPtr>& making = Making();
    if (IsMade(making)) {
        player.PlayMusic(making.get(), volume);
        return;
    }
    FrameRoutineRunner::Run(PlayWhenMade(&player, volume));
}

}  // namespace vora
