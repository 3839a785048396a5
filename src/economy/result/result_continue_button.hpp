#pragma once
#include "framework/views/vora_button.hpp"

namespace vora {

/// The result window's continue button.
class ResultContinueButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
