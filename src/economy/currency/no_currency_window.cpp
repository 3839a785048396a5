/*
 * Counts each request for the window and logs it, opening nothing.
 */
#include "economy/currency/no_currency_window.hpp"

#include "engine/core/log.hpp"

namespace vora {

void NullNoCurrencyWindow::Show() {
    ++showCount_;
    Log::Info("[Economy] Not enough currency (no window is bound to show it).");
}

}  // namespace vora
