#pragma once
// Whether the result window offers a level spin of the prize wheel.
//
// SEAM: the spin feature binds its model's answers here; until then no spin is offered.
namespace vora {

/// The level spin offer the result window asks about.
class ILevelSpinOffer {
public:
    virtual ~ILevelSpinOffer() = default;
    /// Whether this result offers a spin; every call may decide anew.
    virtual bool IsLevelSpinAvailable() = 0;
    /// Whether the offered spin costs no placement.
    virtual bool IsLevelSpinFree() = 0;
};

/// Offers no spin.
class NoLevelSpinOffer final : public ILevelSpinOffer {
public:
    bool IsLevelSpinAvailable() override { return false; }
    bool IsLevelSpinFree() override { return true; }
};

}  // namespace vora
