#pragma once
#include <string>
#include <utility>

#include "framework/persistence/cloud_save_controller.hpp"
#include "framework/persistence/icloud_saveable.hpp"
#include "framework/persistence/json_save.hpp"

namespace vora {

/// A JSONSave whose record also goes to the cloud seam; each model supplies Merge.
template <typename T>
class JSONCloudSave : public JSONSave<T>, public ICloudSaveable<T> {
public:
    JSONCloudSave(PreferencesStore& store, std::string key) : JSONSave<T>(store, std::move(key)) {}

    std::string GetJson() const override { return JSONRecord<T>::GetJson(); }
    /// The deferred local save, then the cloud save.
    void Save() override {
        JSONSave<T>::Save();
        CloudSaveController::Save();
    }
};

}  // namespace vora
