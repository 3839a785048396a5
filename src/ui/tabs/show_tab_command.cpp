/*
 * Carries out a tab switch request by handing it to the injected TabModel.
 */
#include "ui/tabs/show_tab_command.hpp"

#include "ui/tabs/tab_model.hpp"

namespace vora {

void ShowTabCommand::Execute() {
    tabModel->ShowTab(tabType, true);
}

}  // namespace vora
