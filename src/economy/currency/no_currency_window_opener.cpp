/*
 * Asks the window factory for a NoCurrencyWindow and shows it; the null opener only adds to its
 * count and logs.
 */
#include "economy/currency/no_currency_window_opener.hpp"

#include "economy/currency/no_currency_window.hpp"
#include "engine/core/log.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {

void FactoryNoCurrencyWindow::Show() {
    windowFactory->CreateWindow<NoCurrencyWindow>().Show();
}

void NullNoCurrencyWindow::Show() {
    ++showCount_;
    Log::Info("[Economy] Not enough currency (no window is bound to show it).");
}

}  // namespace vora
