#pragma once
// Forwards the application's focus changes to plain listeners.
#include "engine/core/event.hpp"
#include "framework/utils/singleton.hpp"

namespace vora {

/// Calls FocusChanged with true when the application gains focus and false when it loses it.
class ApplicationFocusManager : public Singleton<ApplicationFocusManager> {
public:
    Event<bool> FocusChanged;

    /// The instance's focus event (the instance is made on first use); none while quitting.
    static Event<bool>* ApplicationFocusChanged();

protected:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace vora
