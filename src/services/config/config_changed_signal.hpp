#pragma once
#include "framework/core/vora_signal.hpp"

namespace vora {

/// The configs' values changed (no payload). Caused by ConfigModel: once while the context starts
/// (ConfigModule's Initialize, before any other module initialises and before the first level load),
/// and after every finished remote re-application (one config a frame, then this signal).
class ConfigChangedSignal : public VoraSignal<> {};

}  // namespace vora
