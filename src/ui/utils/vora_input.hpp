#pragma once
// The global switch of interface input (pointer input of the current input system).
namespace vora {

/// Switches all pointer input of the interface on and off.
class VoraInput {
public:
    /// Whether pointer input is on (true when there is no input system).
    static bool Enabled();
    /// Switching off releases every press and ignores pointers until switched on again.
    static void SetEnabled(bool enabled);
};

}  // namespace vora
