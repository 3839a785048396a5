/*
 * Turns the JSON description of the skins into checked structures and looks up their colours and
 * symbols by energy value. Load parses a file and hands it to FromJson, which runs ParseConfig on
 * each entry, and that in turn uses the small readers for colours, lists and particles. A path
 * text grows on the way down, so an error names the exact element, such as
 * colorConfigs[0].particles[2].startColor. The first fault found throws GeneralError, so a caller
 * gets a whole container or none.
 */
#include "gameplay/views/color_config.hpp"

#include <cmath>
#include <fstream>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// A negative fallback marks the channel as required. ParseColor passes -1 for r, g and b, so
// leaving one out is an error, and 1 for alpha, so a colour without it is opaque.
float Channel(const Json& json, const char* key, const std::string& what, float fallback) {
    if (!json.contains(key)) {
        if (fallback >= 0.0f) return fallback;
        throw GeneralError("[Gameplay] " + what + ": colour lacks \"" + key + "\"");
    }
    const Json& v = json.at(key);
    if (!v.is_number()) throw GeneralError("[Gameplay] " + what + ": \"" + key + "\" is not a number");
    const double d = v.get<double>();
    // The test runs on the double, before narrowing. NaN compares false with both bounds, so it
    // needs the isfinite test. Byte relies on this range to stay within 0..255.
    if (!std::isfinite(d) || d < 0.0 || d > 1.0)
        throw GeneralError("[Gameplay] " + what + ": \"" + key + "\" is outside 0..1");
    return static_cast<float>(d);
}

std::uint8_t Byte(float f) {
    return static_cast<std::uint8_t>(std::lround(f * 255.0f));
}

// A missing key gives an empty list rather than an error; ParseConfig decides afterwards which
// lists may stay empty.
std::vector<Color> ParseColors(const Json& json, const char* key, const std::string& what) {
    std::vector<Color> colors;
    if (!json.contains(key)) return colors;
    const Json& list = json.at(key);
    if (!list.is_array()) throw GeneralError("[Gameplay] " + what + ": \"" + key + "\" is not a list");
    for (std::size_t i = 0; i < list.size(); ++i)
        colors.push_back(ParseColor(list[i], what + "." + key + "[" + std::to_string(i) + "]"));
    return colors;
}

// A missing key leaves `out` untouched, so the default written in the struct stands. Callers
// therefore pass a member of a freshly made object.
template <typename T>
void Read(const Json& json, const char* key, T& out, const std::string& what) {
    if (!json.contains(key)) return;
    try {
        out = json.at(key).get<T>();
    } catch (const Json::exception&) {
        // The JSON library's own exception knows nothing of the path, so it is replaced by a
        // GeneralError that names the element and the key.
        throw GeneralError("[Gameplay] " + what + ": \"" + key + "\" has the wrong type");
    }
}

ParticleTemplate ParseParticle(const Json& json, const std::string& what) {
    if (!json.is_object()) throw GeneralError("[Gameplay] " + what + " is not an object");
    ParticleTemplate p;
    Read(json, "name", p.name, what);
    Read(json, "sprite", p.sprite, what);
    Read(json, "emissionRate", p.emissionRate, what);
    Read(json, "duration", p.duration, what);
    Read(json, "loop", p.loop, what);
    Read(json, "lifetime", p.lifetime, what);
    Read(json, "startSpeed", p.startSpeed, what);
    Read(json, "direction", p.direction, what);
    Read(json, "spread", p.spread, what);
    if (json.contains("startColor")) p.startColor = ParseColor(json.at("startColor"), what + ".startColor");
    if (json.contains("endColor")) p.endColor = ParseColor(json.at("endColor"), what + ".endColor");
    Read(json, "startSize", p.startSize, what);
    Read(json, "endSize", p.endSize, what);
    Read(json, "additive", p.additive, what);
    Read(json, "maxParticles", p.maxParticles, what);
    // Both ends are accepted, so 0 and 10000 pass. The test follows the read and so covers the
    // default as well.
    if (p.maxParticles < 0 || p.maxParticles > 10000)
        throw GeneralError("[Gameplay] " + what + ": \"maxParticles\" is outside 0..10000");
    return p;
}

ColorConfig ParseConfig(const Json& json, const std::string& what) {
    if (!json.is_object()) throw GeneralError("[Gameplay] " + what + " is not an object");
    ColorConfig config;
    Read(json, "name", config.name, what);
    config.foregroundOnColors = ParseColors(json, "foregroundOnColors", what);
    config.conflictedColors = ParseColors(json, "conflictedColors", what);
    if (json.contains("foregroundOffColor"))
        config.foregroundOffColor = ParseColor(json.at("foregroundOffColor"), what + ".foregroundOffColor");
    Read(json, "backgroundTexture", config.backgroundTexture, what);
    if (json.contains("backgroundColor"))
        config.backgroundColor = ParseColor(json.at("backgroundColor"), what + ".backgroundColor");
    if (json.contains("particles")) {
        const Json& list = json.at("particles");
        if (!list.is_array()) throw GeneralError("[Gameplay] " + what + ": \"particles\" is not a list");
        for (std::size_t i = 0; i < list.size(); ++i)
            config.particles.push_back(
                ParseParticle(list[i], what + ".particles[" + std::to_string(i) + "]"));
    }
    if (json.contains("symbols")) {
        const Json& list = json.at("symbols");
        if (!list.is_array()) throw GeneralError("[Gameplay] " + what + ": \"symbols\" is not a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string())
                throw GeneralError("[Gameplay] " + what + ".symbols[" + std::to_string(i) +
                                   "] is not a sprite name");
            config.symbols.push_back(list[i].get<std::string>());
        }
    }
    // Tested after reading, so a missing key and an empty list end in the same error. An accepted
    // skin has at least one colour for energy value 1 and one for the conflict pulse.
    if (config.foregroundOnColors.empty())
        throw GeneralError("[Gameplay] " + what + " has no foregroundOnColors");
    if (config.conflictedColors.empty())
        throw GeneralError("[Gameplay] " + what + " has no conflictedColors");
    return config;
}

}  // namespace

// The braces evaluate their entries from left to right, so when several channels are wrong the
// error names the first of r, g, b, a.
Color ParseColor(const Json& json, const std::string& what) {
    if (!json.is_object()) throw GeneralError("[Gameplay] " + what + " is not a colour object");
    return {Byte(Channel(json, "r", what, -1.0f)), Byte(Channel(json, "g", what, -1.0f)),
            Byte(Channel(json, "b", what, -1.0f)), Byte(Channel(json, "a", what, 1.0f))};
}

// Values count from 1 and the list from 0: with three colours, value 3 reads entry 2, while 0 and
// 4 give transparent. The test for values below 1 comes first because a negative number cast to
// size_t would turn into a huge one.
Color ColorConfig::OnColor(int value) const {
    if (value < 1 || static_cast<std::size_t>(value) > foregroundOnColors.size()) return Color::Transparent();
    return foregroundOnColors[static_cast<std::size_t>(value - 1)];
}

// Has its own bound because the symbol list may be shorter than the colour list; nothing in
// ParseConfig ties their lengths together.
std::string ColorConfig::Symbol(int value) const {
    if (value < 1 || static_cast<std::size_t>(value) > symbols.size()) return {};
    return symbols[static_cast<std::size_t>(value - 1)];
}

ColorConfigContainer ColorConfigContainer::FromJson(const Json& json) {
    if (!json.is_object() || !json.contains("colorConfigs") || !json.at("colorConfigs").is_array())
        throw GeneralError("[Gameplay] Colour configurations need a \"colorConfigs\" list");
    ColorConfigContainer container;
    const Json& list = json.at("colorConfigs");
    for (std::size_t i = 0; i < list.size(); ++i)
        container.colorConfigs.push_back(ParseConfig(list[i], "colorConfigs[" + std::to_string(i) + "]"));
    // ColorConfigProvider::Select falls back to index 0 for an unknown skin, which needs at least
    // one entry to exist.
    if (container.colorConfigs.empty()) throw GeneralError("[Gameplay] Colour configurations are empty");
    return container;
}

ColorConfigContainer ColorConfigContainer::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw GeneralError("[Gameplay] Cannot read colour configurations " + file.string());
    // The last argument turns off the parser's exceptions; a syntax error then comes back as a
    // discarded value, which the next test turns into a GeneralError with the file's name.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded())
        throw GeneralError("[Gameplay] Colour configurations are not JSON: " + file.string());
    return FromJson(json);
}

}  // namespace vora
