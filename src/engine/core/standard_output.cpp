#include "engine/core/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace vora {
namespace {

void Report(std::string_view tool, const char* reason) {
    std::fprintf(stderr, "%.*s: cannot write the output: %s\n", static_cast<int>(tool.size()), tool.data(),
                 reason);
}

}  // namespace

bool StandardOutputIsOpen(std::string_view tool) {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return true;
    Report(tool, "standard output is closed");
    return false;
}

int FinishStandardOutput(std::string_view tool, int code) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    // A write that failed earlier (the buffer filled up) leaves the stream's error flag set even
    // when the last flush had nothing left to write.
    if (flushed && !std::ferror(stdout) && std::cout.good()) return code;
    Report(tool, !flushed && error != 0 ? std::strerror(error) : "a write failed");
    return code == 0 ? 1 : code;
}

}  // namespace vora
