#pragma once
// Starts the background music "Music". The loop takes about half a second to synthesise, so the
// first start in a process makes it on a thread of its own and plays it once made (the screens
// take touches meanwhile); every later start plays the made clip at once. While it is being
// made, a scripted wait-idle waits for it.
namespace vora {

class AudioPlayerModel;

/// Plays the game's music on `player` as soon as it is made.
void StartGameMusic(AudioPlayerModel& player, float volume = 1.0f);

}  // namespace vora
