#include "app/game_music.hpp"

#include <chrono>
#include <future>

#include "app/game_sound_set.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "framework/utils/pending_work.hpp"
#include "services/audio/audio_player_model.hpp"

namespace vora {
namespace {

bool IsMade(const std::shared_future<AudioClipPtr>& making) {
    return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The one making of the process; the synthesis reads only the set's recipes, which never change.
std::shared_future<AudioClipPtr>& Making() {
    static std::shared_future<AudioClipPtr> making;
    if (!making.valid()) {
        making = std::async(std::launch::async, [] {
                     return GameSoundSet::Shared().Synthesize(GameSoundSet::kMusic);
                 }).share();
    }
    return making;
}

// Parameters are plain values: the frame keeps them, and what must live until the music plays is
// held inside the routine.
Routine PlayWhenMade(AudioPlayerModel* player, float volume) {
    PendingWork::Scope pending;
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
