#pragma once
// The exit path of command-line tools: what they print on standard output must arrive, or the
// run fails. A full disk (`> /dev/full`) or a closed output (`>&-`) would otherwise lose the
// output with exit 0.
#include <string_view>

namespace vora {

/// False, with "<tool>: cannot write the output: standard output is closed" on standard error,
/// when the process has no standard output. Checked before a tool opens any file: a file opened
/// then would take the free descriptor and receive the output.
bool StandardOutputIsOpen(std::string_view tool);

/// Flushes everything written to std::cout and stdout. `code` when it all reached its target;
/// otherwise one line "<tool>: cannot write the output: <reason>" on standard error, and 1 when
/// `code` was 0 (a failure keeps its own code).
int FinishStandardOutput(std::string_view tool, int code);

}  // namespace vora
