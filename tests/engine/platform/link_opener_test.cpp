/*
 * Checks which links an opener accepts and in what form an accepted one reaches the outside
 * program. The table of links runs against NullLinkOpener, which records what it opened, while the
 * other two tests drive XdgLinkOpener with a fake script and with a program name that does not
 * exist. Log captures are created before the calls whose messages they look for.
 */
#include "engine/platform/link_opener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

TEST(LinkOpenerTest, OnlyPlainHttpAndHttpsLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/app?id=1&x=2", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.vora.puzzle", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://x", false},
        {"https://", false},
        {"https://x y", false},
        {"https://x\n--help", false},
        {"", false},
    };
    NullLinkOpener opener;
    ScopedLogCapture log;
    for (const auto& c : cases) EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
    EXPECT_EQ(opener.Opened(),
              (std::vector<std::string>{"https://example.org/app?id=1&x=2", "HTTP://example.org"}));
    // Ten links less the two accepted ones leave eight refusals, so each refusal, that of the
    // empty link included, logs once.
    EXPECT_EQ(log.Count("Refusing to open"), 8);
}

TEST(LinkOpenerTest, LinkReachesTheProgramAsOneArgumentWithoutAShell) {
    testing::TempDir dir;
    const auto out = dir / "args.txt";
    const auto marker = dir / "pwned";
    const auto program = dir / "fake-open";
    // Writes each argument on its own line; a shell would have run the `touch`.
    testing::WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                    out.string() + ".tmp'\nmv '" + out.string() + ".tmp' '" + out.string() +
                                    "'\n");
    // A script can be started by its path only when its execute bits are set.
    chmod(program.c_str(), 0755);
    // ${IFS} gives a shell a blank to split on without putting a space in the link, which would
    // get it refused.
    const std::string link = "https://example.org/?a=1;touch${IFS}" + marker.string() + "&b=$(id)";

    XdgLinkOpener opener(program.string());
    ASSERT_TRUE(opener.Open(link));

    // The script may still be running when Open returns. It writes to a .tmp name and renames at
    // the end, so once the file exists it is complete.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(testing::ReadFile(out), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(LinkOpenerTest, MissingProgramIsAnError) {
    ScopedLogCapture log;
    XdgLinkOpener opener("vora-no-such-opener-program");
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("Could not start"));
}

}  // namespace
}  // namespace vora
