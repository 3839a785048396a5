#pragma once
// Runs a command line for end-to-end tests: exit code, standard output and error.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vora::testing {

struct ProcessResult {
    int exit = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A fresh folder for the running test (ctest runs tests as parallel processes).
inline std::filesystem::path TestScratch(const std::string& suite) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(VORA_BINARY_DIR) / suite / test->name();
    std::filesystem::create_directories(dir);
    return dir;
}

/// Runs `command` through the shell; stderr is collected in `scratch`.
inline ProcessResult RunProcess(const std::string& command, const std::filesystem::path& scratch) {
    const auto err = scratch / "stderr.txt";
    ProcessResult r;
    FILE* pipe = popen((command + " 2>" + err.string()).c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = Slurp(err);
    return r;
}

}  // namespace vora::testing
