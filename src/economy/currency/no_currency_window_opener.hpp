#pragma once
// Where a failed spend opens the not-enough-currency window: the game opens the NoCurrencyWindow
// through the window factory; a test without windows replaces it with the null opener, which
// counts and logs.
#include <cstddef>

#include "engine/di/injector.hpp"

namespace vora {

class WindowFactory;

/// Opens the not-enough-currency window.
class INoCurrencyWindow {
public:
    virtual ~INoCurrencyWindow() = default;
    virtual void Show() = 0;
};

/// Opens the NoCurrencyWindow through the window factory.
class FactoryNoCurrencyWindow final : public INoCurrencyWindow {
public:
    WindowFactory* windowFactory = nullptr;
    VORA_INJECT(windowFactory)

    void Show() override;
};

/// Shows nothing; counts and logs the requests.
class NullNoCurrencyWindow final : public INoCurrencyWindow {
public:
    void Show() override;
    /// Requests so far.
    std::size_t ShowCount() const { return showCount_; }

private:
    std::size_t showCount_ = 0;
};

}  // namespace vora
