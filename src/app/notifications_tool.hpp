#pragma once
// `vora notifications` lists the reminders a data folder has planned; `vora notify ID` shows one of
// them on the desktop (what a timer of the user's systemd runs) and, when the player clicks it,
// saves the click for the game and starts the game.
namespace vora {

/// Runs `notifications [--data-dir DIR]` (argv[0] is "notifications"): one line a reminder (id,
/// local time, title); 0 after printing, 1 when the plan cannot be read, 2 for a bad command line.
int RunNotificationsTool(int argc, const char* const* argv);

/// Runs `notify ID [--data-dir DIR] [--wait-seconds N] [--no-open]` (argv[0] is "notify"): shows the
/// planned reminder ID and waits up to N seconds (an hour by default) for a click, which is saved in
/// the data folder; then this process becomes the game on that folder (unless --no-open). 0 when it
/// was shown, 1 when it is not in the plan or cannot be shown, 2 for a bad command line.
int RunNotifyTool(int argc, const char* const* argv);

}  // namespace vora
