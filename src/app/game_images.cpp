/*
 * Builds the picture cache inside one try block, so a throw from the data folder lookup or the
 * constructor costs the run its pictures, not its start.
 */
#include "app/game_images.hpp"

#include <exception>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"

namespace vora {

std::unique_ptr<GameImages> GameImages::For(Application& app, RenderDevice* device) {
    try {
        return std::make_unique<GameImages>(app.Data().Get(), app.Preferences(), app.Web(), device);
    } catch (const std::exception& error) {
        Log::Warning("[Utils] No pictures are downloaded in this run: " + EscapeControlBytes(error.what()));
        return nullptr;
    }
}

}  // namespace vora
