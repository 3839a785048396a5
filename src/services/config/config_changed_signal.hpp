#pragma once
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Dispatched after the configs are loaded and after every finished remote re-application.
class ConfigChangedSignal : public VoraSignal<> {};

}  // namespace vora
