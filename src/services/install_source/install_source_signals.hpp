#pragma once
// Bound by InstallSourceModule.
#include <string>

#include "framework/core/vora_signal.hpp"

namespace vora {

/// Sent by InstallSourceModel once, with the install source it decided ("organic", "facebookads",
/// "googleads" or "other"); nothing in the game listens to it.
class InstallSourceSetSignal : public VoraSignal<std::string> {};

}  // namespace vora
