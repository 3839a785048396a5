#pragma once
// The colours of one skin in the gameplay scene and the asset that lists them. Colours are written
// in JSON as {"r", "g", "b", "a"} in 0..1; textures by their sprite name.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

/// Settings of one particle effect started behind the level.
struct ParticleTemplate {
    std::string name;
    std::string sprite;
    float emissionRate = 0.0f;
    float duration = 1.0f;
    bool loop = true;
    float lifetime = 1.0f;
    float startSpeed = 1.0f;
    float direction = 90.0f;
    float spread = 360.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 0.1f;
    float endSize = 0.1f;
    bool additive = false;
    int maxParticles = 200;
};

/// The colours and background of one skin.
struct ColorConfig {
    /// The skin identifier it belongs to.
    std::string name;
    /// Energy value v is drawn in entry v - 1.
    std::vector<Color> foregroundOnColors;
    /// A conflicted connection pulses between the first and the last entry.
    std::vector<Color> conflictedColors;
    Color foregroundOffColor = Color::White();
    /// Sprite name of the background cell pattern.
    std::string backgroundTexture;
    /// Tile background that sources and destinations blend their glow into.
    Color backgroundColor = Color::Black();
    std::vector<ParticleTemplate> particles;
    /// Sprite names of the symbols drawn inside sources and destinations, entry v - 1 for energy value
    /// v, so that colours are told apart by shape too; empty: no symbols.
    std::vector<std::string> symbols;

    /// The energy colour of value `value` (>= 1); transparent black outside the list.
    Color OnColor(int value) const;
    /// The symbol sprite of energy value `value` (>= 1); empty without one.
    std::string Symbol(int value) const;
};

/// The list of colour configurations; the first is the default skin.
struct ColorConfigContainer {
    std::vector<ColorConfig> colorConfigs;

    /// Reads {"colorConfigs": [...]}; GeneralError naming the fault for malformed input.
    static ColorConfigContainer FromJson(const Json& json);
    /// Reads a file; GeneralError when it is missing or malformed.
    static ColorConfigContainer Load(const std::filesystem::path& file);
};

/// Reads {"r","g","b","a"} in 0..1 (alpha defaults to 1); GeneralError naming `what` otherwise.
Color ParseColor(const Json& json, const std::string& what);

}  // namespace vora
