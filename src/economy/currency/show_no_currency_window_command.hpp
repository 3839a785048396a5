#pragma once
#include "economy/currency/no_currency_window_opener.hpp"
#include "engine/di/injector.hpp"
#include "framework/core/vora_command.hpp"

namespace vora {

/// Opens the not-enough-currency window through the bound INoCurrencyWindow.
class ShowNoCurrencyWindowCommand : public VoraCommand {
public:
    INoCurrencyWindow* window = nullptr;
    VORA_INJECT(window)

    void Execute() override { window->Show(); }
};

}  // namespace vora
