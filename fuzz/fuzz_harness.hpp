#pragma once
// The libFuzzer harnesses of the loaders of outside data. Every harness is one function
// registered under a name; vora-fuzz runs the harness named by the link it was started
// as (fuzz_NAME), so one instrumented binary serves them all.
#include <string>
#include <string_view>

#include "engine/core/json.hpp"

namespace vora::fuzz {

/// Feeds one input to a loader; returns normally for any input the loader refused cleanly.
using Harness = void (*)(std::string_view input);

/// Registers a harness at start-up (see VORA_FUZZ_HARNESS).
struct HarnessRegistration {
    HarnessRegistration(const char* name, Harness run);
};

/// A property every loaded result must keep was broken: prints it and aborts, so the input
/// becomes a finding.
[[noreturn]] void Fail(std::string_view what);

/// The input parsed as JSON; discarded (is_discarded()) when it does not parse.
Json ParseOrDiscard(std::string_view input);

}  // namespace vora::fuzz

#define VORA_FUZZ_HARNESS(NAME)                                                                    \
    static void FuzzHarness_##NAME(std::string_view input);                                        \
    static const ::vora::fuzz::HarnessRegistration kFuzzHarness_##NAME{#NAME, FuzzHarness_##NAME}; \
    static void FuzzHarness_##NAME(std::string_view input)
