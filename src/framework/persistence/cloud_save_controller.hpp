#pragma once
// The cloud-save seam. Without a cloud store its saves do nothing; listeners of fetched data can
// still be added, on the main thread like every other save access.
#include "engine/core/event.hpp"

namespace vora {

/// Coordinates uploads and fetches of the cloud-saveable records.
class CloudSaveController {
public:
    CloudSaveController() = default;
    /// Clears Instance when it is this controller.
    ~CloudSaveController();
    CloudSaveController(const CloudSaveController&) = delete;
    CloudSaveController& operator=(const CloudSaveController&) = delete;

    /// Fetched cloud data is in; listeners stay while their connection lives.
    Event<> OnDataFetched{"CloudSaveController::OnDataFetched"};

    /// Makes this controller the Instance.
    void Init();
    /// The initialised controller, or none.
    static CloudSaveController* Instance();

    /// Uploads the cloud-saveable records; nothing without a cloud store.
    static void Save();
    /// Uploads the collected data; nothing without a cloud store.
    static void SaveData();
};

}  // namespace vora
