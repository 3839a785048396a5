#pragma once
// `vora prefs`: shows what the preferences store of a data folder holds.
namespace vora {

/// Runs `prefs list` or `prefs get KEY` (argv[0] is "prefs"); returns the exit code.
int RunPrefsTool(int argc, const char* const* argv);

}  // namespace vora
