#pragma once
// Polls a web client the way the frame loop does, until an operation is done.
#include <chrono>
#include <thread>

#include "engine/platform/web_client.hpp"

namespace vora::testing {

/// Polls once per 5 ms until `op` is done or 10 s have passed (real I/O, bounded).
inline bool PollUntilDone(WebClient& client, const WebOperation& op) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!op.IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        if (op.IsDone()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return op.IsDone();
}

}  // namespace vora::testing
