/*
 * Resolves the palette lazily: a component's own pointer wins, otherwise it is set to one
 * process-wide instance filled from JSON.
 */
#include "ui/utils/ui_color.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/resources.hpp"

namespace vora {

const UIColorConfig& UIColor::Colors() {
    if (!colors) colors = &SharedPalette();
    return *colors;
}

const UIColorConfig& UIColor::SharedPalette() {
    static UIColorConfig palette;
    // The static initialiser runs the load once, even with concurrent first calls. A load that
    // only logged an error counts as done too, so it is not retried.
    static const bool loaded = (LoadPalette(Resources(), palette), true);
    (void)loaded;
    return palette;
}

void UIColor::LoadPalette(const Resources& resources, UIColorConfig& into) {
    const std::string name = std::string("config/") + UIColorConfig::kConfigClassName + ".json";
    Loaded<std::string> text = resources.LoadText(name);
    if (!text) {
        Log::Error("[Utils] Palette '" + name + "' not loaded: " + text.error);
        return;
    }
    try {
        into.ApplyJson(*text);
        into.OnLoaded();
    } catch (const std::exception& e) {
        Log::Error("[Utils] Palette '" + name + "' not applied: " + e.what());
    }
}

}  // namespace vora
