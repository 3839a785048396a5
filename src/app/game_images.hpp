#pragma once
// The run's downloaded pictures: the image cache ("<data folder>/imageCache") over the run's web
// client, stepped by the frame loop, decoding into textures of the run's renderer. The context's
// binder hands it to the features (the cross promotion's pictures).
#include <filesystem>
#include <memory>

#include "framework/net/image_cache.hpp"
#include "framework/net/render_image_decoder.hpp"
#include "framework/net/routine_frame_poller.hpp"

namespace vora {

class Application;
class RenderDevice;

class GameImages {
public:
    GameImages(const std::filesystem::path& dataPath, PreferencesStore& prefs, WebClient& web,
               RenderDevice* device)
        : decoder_(device), registry_(dataPath, prefs, web, frames_, decoder_) {}

    /// The cache of `app`, or none (logged) when the run has no usable data folder.
    static std::unique_ptr<GameImages> For(Application& app, RenderDevice* device);

    ImageCacheRegistry& Registry() { return registry_; }

private:
    RoutineFramePoller frames_;
    RenderImageDecoder decoder_;
    // Last: its downloads stop before the poller and the decoder go.
    ImageCacheRegistry registry_;
};

}  // namespace vora
