#pragma once
// Reading a whole data file (levels, packs, parameter sets) with a size cap, so that a device or
// a runaway file ("/dev/zero") fails with a line instead of filling the memory; and replacing one
// whole, so that a reader sees the old file or the new one, never a part.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/error.hpp"

namespace vora {

/// Largest data file the game and its tools read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

/// The bytes of the file at `path`; GeneralError "<path>: cannot read the file" when it cannot be
/// opened or read, "<path>: larger than N bytes" past `maxBytes`.
std::string ReadTextFile(const std::string& path, std::uintmax_t maxBytes = kMaxDataFileBytes);

/// A path that a replacing write may not take: something other than a regular file is there.
class NotReplaceableError : public GeneralError {
public:
    using GeneralError::GeneralError;
};

/// Throws NotReplaceableError "<path>: is a folder, not a regular file" (a device, a pipe, a
/// socket, a symbolic link likewise) when `path` exists and is not a regular file. A rename would
/// put a regular file in its place: a device node such as /dev/null would be gone.
void CheckReplaceableFile(const std::string& path);

/// Writes `bytes` to a new file beside `path` (a name no other file has), flushes it to the disk
/// and renames it over `path`, keeping the old file's permissions. On any failure the old file is
/// untouched, the new one removed, and GeneralError "<path>: cannot write the file: <reason>"
/// (NotReplaceableError as CheckReplaceableFile) is thrown.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace vora
