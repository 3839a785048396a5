/*
 * Remembers which entry of the colour container belongs to the active skin and hands that entry
 * out. Awake publishes the provider as the shared instance before selecting, and the static
 * functions work through that instance. Only an index is stored, so GetColorConfig looks into the
 * container at each call.
 */
#include "gameplay/views/color_config_provider.hpp"

#include <utility>

#include "gameplay/views/gameplay_view_host.hpp"

namespace vora {
namespace {

// Built on first use and kept until the program ends, so the returned reference stays valid.
const ColorConfig& Fallback() {
    static const ColorConfig fallback = [] {
        ColorConfig c;
        c.name = "default";
        c.foregroundOnColors = {Color::White()};
        c.conflictedColors = {{255, 0, 0, 255}, Color::White()};
        c.foregroundOffColor = {128, 128, 128, 255};
        return c;
    }();
    return fallback;
}

}  // namespace

ColorConfigProvider::ColorConfigProvider(std::shared_ptr<const ColorConfigContainer> container)
    : colorConfigContainer(std::move(container)) {}

void ColorConfigProvider::Awake() {
    instance(this);
    Select();
}

void ColorConfigProvider::SelectActiveSkin() {
    if (ColorConfigProvider* provider = instance()) provider->Select();
}

void ColorConfigProvider::Select() {
    // Reset first, so a skin without an entry gets the first one and not the previous choice.
    // Among equal names the earliest wins.
    index = 0;
    if (!colorConfigContainer) return;
    const std::string skin = GameplayViewHost::Current().CurrentSkin();
    const auto& configs = colorConfigContainer->colorConfigs;
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (configs[i].name == skin) {
            index = static_cast<int>(i);
            return;
        }
}

const ColorConfig& ColorConfigProvider::GetColorConfig() {
    ColorConfigProvider* provider = instance();
    if (!provider || !provider->colorConfigContainer) return Fallback();
    const auto& configs = provider->colorConfigContainer->colorConfigs;
    // The index is a public member, so it is checked again at each read.
    if (provider->index < 0 || static_cast<std::size_t>(provider->index) >= configs.size()) {
        Log::Error("[Gameplay] Colour configuration index out of range; using a plain fallback.");
        return Fallback();
    }
    return configs[static_cast<std::size_t>(provider->index)];
}

}  // namespace vora
