// The entry points libFuzzer calls: LLVMFuzzerInitialize picks the harness by the name the
// binary was started as ("fuzz_level_record" runs harness level_record), or by
// VORA_FUZZ_HARNESS when started as vora-fuzz.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/log.hpp"
#include "fuzz_harness.hpp"

namespace vora::fuzz {
namespace {

std::map<std::string, Harness>& Harnesses() {
    static std::map<std::string, Harness> harnesses;
    return harnesses;
}

Harness chosen = nullptr;

}  // namespace

HarnessRegistration::HarnessRegistration(const char* name, Harness run) {
    Harnesses()[name] = run;
}

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

Json ParseOrDiscard(std::string_view input) {
    return Json::parse(input.begin(), input.end(), nullptr, false);
}

}  // namespace vora::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace vora::fuzz;
    std::string name = (*argc > 0) ? (*argv)[0] : "";
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (name.rfind("fuzz_", 0) == 0) {
        name.erase(0, 5);
    } else if (const char* env = std::getenv("VORA_FUZZ_HARNESS")) {
        name = env;
    }
    auto& all = Harnesses();
    if (auto it = all.find(name); it != all.end()) chosen = it->second;
    if (!chosen) {
        std::fprintf(stderr,
                     "vora-fuzz: no harness \"%s\"; start it as fuzz_NAME, NAME one of:", name.c_str());
        for (const auto& [known, run] : all) std::fprintf(stderr, " %s", known.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    // Loaders log every refusal; a million refusals on the console would be the whole run.
    vora::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vora::fuzz::chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
