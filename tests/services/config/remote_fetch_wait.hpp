#pragma once
// Runs one FetchAndActivate to its end the way the frame loop would: Poll() until the
// callback has run (real I/O, at most 10 s).
#include <chrono>
#include <optional>
#include <thread>

#include "services/config/remote_config_client.hpp"

namespace vora::testing {

inline std::optional<RemoteFetchResult> FetchAndWait(RemoteConfigClient& client) {
    std::optional<RemoteFetchResult> result;
    client.FetchAndActivate([&](const RemoteFetchResult& r) { result = r; });
    if (result) return RemoteFetchResult{false, false, false, "completed inside FetchAndActivate"};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return result;
}

}  // namespace vora::testing
