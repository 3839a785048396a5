#pragma once
// Where a failed spend opens the not-enough-currency window.
//
// SEAM: the window itself belongs to the window system. Its feature binds an
// INoCurrencyWindow that shows the window through the window factory; until then
// the null one below is bound and only logs.
#include <cstddef>

namespace vora {

/// Opens the not-enough-currency window.
class INoCurrencyWindow {
public:
    virtual ~INoCurrencyWindow() = default;
    virtual void Show() = 0;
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
