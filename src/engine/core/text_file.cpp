/*
 * Reads data files whole and replaces them in one step. A replacement first checks what is at the
 * path, then fills a new temporary beside it, copies the old permissions, syncs and closes it, and
 * only then renames it over the target. Failures are thrown with the path in front.
 */
#include "engine/core/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/error.hpp"

namespace vora {

std::string ReadTextFile(const std::string& path, std::uintmax_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GeneralError(path + ": cannot read the file");
    // Read in blocks up to one byte past the cap: a file's reported size says nothing for devices.
    std::string text;
    char block[64 * 1024];
    while (in) {
        in.read(block, sizeof block);
        text.append(block, static_cast<std::size_t>(in.gcount()));
        // With the default cap of 16 MiB, 256 full blocks pass and a 257th read that brings even
        // one byte throws; a file of exactly the cap is accepted.
        if (text.size() > maxBytes)
            throw GeneralError(path + ": larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Reaching the end sets the fail flag as well as eof, so bad() is what tells a read error from
    // a normal end.
    if (in.bad()) throw GeneralError(path + ": cannot read the file");
    return text;
}

void CheckReplaceableFile(const std::string& path) {
    struct stat info {};
    // lstat reports a symbolic link itself, where stat would follow it to its target.
    if (lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return;
        throw GeneralError(path + ": cannot write the file: " + std::strerror(errno));
    }
    if (S_ISREG(info.st_mode)) return;
    const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                       : S_ISLNK(info.st_mode)  ? "a symbolic link"
                       : S_ISFIFO(info.st_mode) ? "a pipe"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "a device";
    throw NotReplaceableError(path + ": is " + kind + ", not a regular file");
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    CheckReplaceableFile(path);
    const auto fail = [&](const std::string& reason) -> void {
        throw GeneralError(path + ": cannot write the file: " + reason);
    };
    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    // A fresh name each attempt: O_EXCL never opens what is already there (a pipe would block).
    static std::atomic<unsigned> counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) fail(std::strerror(errno));
    }
    if (fd < 0) fail("no free name for a temporary file");
    int error = 0;
    // write may take fewer bytes than asked, so the loop goes on from what was taken. A return of
    // 0 becomes EIO, which keeps it from spinning.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // The umask narrows the 0666 passed to open, so the old mode is set explicitly; a file that is
    // new keeps what the umask left.
    if (error == 0 && replacing && fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        fail(std::strerror(error));
    }
}

}  // namespace vora
