#pragma once
// `vora analytics`: prints the analytics events a data folder's local event store holds.
namespace vora {

/// Runs `analytics [--data-dir DIR] [--tail N] [--event NAME]` (argv[0] is "analytics"); returns
/// the exit code: 0 after printing, 1 when the folder or its events cannot be read, 2 for a bad
/// command line.
int RunAnalyticsTool(int argc, const char* const* argv);

}  // namespace vora
