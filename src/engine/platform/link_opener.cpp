#include "engine/platform/link_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/log.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace vora {
namespace {

bool RefuseLink(std::string_view url) {
    // Control characters are masked so a hostile link cannot forge log lines.
    std::string shown(url);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    Log::Error("[Platform] Refusing to open the link '" + shown + "': only http and https links open.");
    return false;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    auto startsWithNoCase = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool XdgLinkOpener::Open(std::string_view url) {
    if (!IsOpenableLink(url)) return RefuseLink(url);
    std::string link(url);
    char* argv[] = {program_.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("[Platform] Could not start '" + program_ + "' to open '" + link +
                   "': " + std::strerror(rc) + ".");
        return false;
    }
    // Reap the opener when it ends so it leaves no zombie behind; the game never waits for it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

#ifdef __EMSCRIPTEN__
bool BrowserLinkOpener::Open(std::string_view url) {
    if (!IsOpenableLink(url)) return RefuseLink(url);
    const std::string link(url);
    // "noopener": the opened page gets no handle on the game's page (and window.open then answers
    // null whether or not it opened one, so there is nothing to check). The press that asks for it
    // is a moment ago, so the browser's pop-up rule lets it open.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, link.c_str());
    return true;
}
#endif

bool NullLinkOpener::Open(std::string_view url) {
    if (!IsOpenableLink(url)) return RefuseLink(url);
    opened_.emplace_back(url);
    return true;
}

const LinkDriverRegistry& LinkDrivers() {
    static const LinkDriverRegistry drivers = [] {
        LinkDriverRegistry r("Platform", "link");
#ifdef __EMSCRIPTEN__
        r.Add(std::string(BrowserLinkOpener::kDriverName),
              [] { return std::make_unique<BrowserLinkOpener>(); });
#else
        r.Add(std::string(XdgLinkOpener::kDriverName), [] { return std::make_unique<XdgLinkOpener>(); });
#endif
        r.Add(std::string(NullLinkOpener::kDriverName), [] { return std::make_unique<NullLinkOpener>(); });
        return r;
    }();
    return drivers;
}

}  // namespace vora
