#pragma once
// Reading a whole data file (levels, packs, parameter sets) with a size cap, so that a device or
// a runaway file ("/dev/zero") fails with a line instead of filling the memory.
#include <cstdint>
#include <string>

namespace vora {

/// Largest data file the game and its tools read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

/// The bytes of the file at `path`; GeneralError "<path>: cannot read the file" when it cannot be
/// opened or read, "<path>: larger than N bytes" past `maxBytes`.
std::string ReadTextFile(const std::string& path, std::uintmax_t maxBytes = kMaxDataFileBytes);

}  // namespace vora
