/*
 * Keeps one current controller in a plain pointer, set by Init; the save calls do nothing.
 */
#include "framework/persistence/cloud_save_controller.hpp"

namespace vora {
namespace {
CloudSaveController* instance = nullptr;
}

CloudSaveController::~CloudSaveController() {
    // Another controller's Init may have replaced this one.
    if (instance == this) instance = nullptr;
}

void CloudSaveController::Init() {
    instance = this;
}

CloudSaveController* CloudSaveController::Instance() {
    return instance;
}

void CloudSaveController::Save() {}

void CloudSaveController::SaveData() {}

}  // namespace vora
