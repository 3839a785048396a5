#pragma once
// The seam of a cloud store. No store is part of the game; a platform build
// supplies one. Listeners stay registered while their connection lives.
#include <functional>
#include <string>

#include "engine/core/event.hpp"

namespace vora {

/// A cloud store of one text blob.
class ICloudSaver {
public:
    virtual ~ICloudSaver() = default;
    /// The store's identifier.
    virtual std::string ID() const = 0;
    /// Hears each finished save with its success flag.
    virtual Connection AddOnSave(std::function<void(bool)> listener) = 0;
    /// Hears each finished load with its success flag.
    virtual Connection AddOnLoad(std::function<void(bool)> listener) = 0;
    /// Uploads the text.
    virtual void Save(const std::string& data) = 0;
    /// Downloads the text; `onLoadComplete` receives it.
    virtual void Load(std::function<void(const std::string&)> onLoadComplete) = 0;
};

}  // namespace vora
