/*
 * Turns the palette resource into the gallery's colours, with built-in ones to fall back on. Load
 * reads the JSON and passes it to FromJson, which starts from the default palette and overrides
 * what the document gives. Malformed input surfaces there as an exception, which Load logs before
 * returning the built-in palette.
 */
#include "app/gallery/gallery_palette.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

std::uint8_t Channel(const Json& colour, const char* key) {
    const auto it = colour.find(key);
    if (it == colour.end()) return 255;  // missing members read as white, like absent alpha
    if (!it->is_number()) throw ArgumentError(std::string("colour channel '") + key + "' is not a number");
    const double v = it->get<double>();
    // Refused before the clamp, because NaN passes through std::clamp and has no meaningful
    // rounded value.
    if (!std::isfinite(v)) throw ArgumentError(std::string("colour channel '") + key + "' is not finite");
    // Clamping keeps the result inside a byte, and rounding takes the nearest step: 0.5 becomes
    // 127.5 and then 128, while 1.2 ends as 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

Color ColorOf(const Json& colour) {
    if (!colour.is_object()) throw ArgumentError("a colour is not an object");
    return {Channel(colour, "r"), Channel(colour, "g"), Channel(colour, "b"), Channel(colour, "a")};
}

}  // namespace

PanelPalette GalleryPalette::BuiltInPanels() {
    PanelPalette panels;
    panels.screen = {27, 34, 44, 255};
    panels.sheet = panels.screen;
    panels.bar = panels.screen;
    panels.panel = {36, 45, 58, 255};
    panels.raised = {48, 59, 76, 255};
    panels.window = panels.raised;
    return panels;
}

GalleryPalette::GalleryPalette()
    : energy{{230, 159, 0, 255},  {86, 180, 233, 255}, {204, 121, 167, 255}, {240, 228, 66, 255},
             {58, 125, 240, 255}, {213, 94, 0, 255},   {0, 158, 115, 255}} {
    cta = MixOpaque(energy[1], Color::White(), 0.45f);
}

GalleryPalette GalleryPalette::FromJson(const Json& json) {
    if (!json.is_object() || !json.contains("colorConfigs") || !json["colorConfigs"].is_array() ||
        json["colorConfigs"].empty())
        throw ArgumentError("no 'colorConfigs' list");
    const Json& first = json["colorConfigs"][0];
    if (!first.is_object()) throw ArgumentError("the first colour config is not an object");
    const auto on = first.find("foregroundOnColors");
    if (on == first.end() || !on->is_array() || on->empty()) throw ArgumentError("no 'foregroundOnColors'");

    GalleryPalette palette;
    palette.energy.clear();
    // The list was checked for being non-empty above, so the palette ends up with at least one
    // energy colour.
    for (const Json& colour : *on) palette.energy.push_back(ColorOf(colour));
    if (const auto off = first.find("foregroundOffColor"); off != first.end()) palette.off = ColorOf(*off);
    Color board = palette.panels.screen;
    if (const auto found = first.find("backgroundColor"); found != first.end()) board = ColorOf(*found);
    // Runs even without a backgroundColor member; the built-in screen colour then serves as the
    // board.
    palette.panels = PanelPalette::FromBoard(board);
    // The pulse brightens the blue face of the call-to-action button.
    palette.cta = MixOpaque(palette.Energy(1), Color::White(), 0.45f);
    return palette;
}

GalleryPalette GalleryPalette::Load(const Resources& resources) {
    const Loaded<Json> json = resources.LoadJson(kResourceName);
    if (!json) {
        Log::Warning(std::string("[Gallery] Palette not loaded, using the built-in one: ") + json.error);
        return {};
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& e) {
        Log::Warning(std::string("[Gallery] Palette '") + kResourceName + "' is malformed (" + e.what() +
                     "), using the built-in one.");
        return {};
    }
}

Color GalleryPalette::Energy(int index) const {
    if (energy.empty()) return Color::White();
    const int n = static_cast<int>(energy.size());
    // The C++ remainder keeps the sign of the index, hence the added n: with 7 colours, -1 gives
    // -1, then 6, while 9 gives 2.
    return energy[static_cast<std::size_t>(((index % n) + n) % n)];
}

}  // namespace vora
