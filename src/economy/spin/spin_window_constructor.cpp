/*
 * Copies the model's choice for this spin into a new window, with SetData called last because it
 * starts the sequence that uses stopOffset.
 */
#include "economy/spin/spin_window_constructor.hpp"

namespace vora {

void SpinWindowConstructor::Construct(SpinWindow& window) {
    const int position = spinModel->GetPrizeIndex(isDailySpin);
    window.spinNumber = spinModel->SpinNumber();
    window.canDouble = adsModel && adsModel->CanShow(AdPlacement::DoubleSpin);
    window.stopOffset = spinModel->Draws().Range(-SpinWindow::kStopSpread, SpinWindow::kStopSpread);
    window.SetData(spinConfig->GetPrizesArray(), position);
}

}  // namespace vora
