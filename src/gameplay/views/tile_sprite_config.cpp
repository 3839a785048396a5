/*
 * Reads the tile sprite list from JSON, checks it entry by entry and builds a lookup by tile type.
 * Load parses the file and hands the result to FromJson, which fills configList and then calls
 * Build for the map that Connections searches. Bad input ends in a GeneralError, so a caller gets
 * a complete container or none.
 */
#include "gameplay/views/tile_sprite_config.hpp"

#include <fstream>
#include <optional>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// An absent optional key gives an empty string, but a present key of the wrong type throws even
// when it is optional. The what argument names the place in the error, for example
// configList[2].spritesWithCodes[0].
std::string Text(const Json& json, const char* key, const std::string& what, bool required) {
    if (!json.contains(key)) {
        if (required) throw GeneralError("[Gameplay] " + what + " lacks \"" + key + "\"");
        return {};
    }
    if (!json.at(key).is_string()) throw GeneralError("[Gameplay] " + what + ": \"" + key + "\" is not text");
    return json.at(key).get<std::string>();
}

// For example 0110 passes, while 011 and 01a0 fail.
bool IsCode(const std::string& code) {
    return code.size() == 4 && code.find_first_not_of("01") == std::string::npos;
}

}  // namespace

// The loop runs from value 0 to Star, so the enumerators must be contiguous and a type placed
// after Star would not be recognised.
std::optional<TileType> ParseTileType(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(TileType::Star); ++i)
        if (name == TileTypeName(static_cast<TileType>(i))) return static_cast<TileType>(i);
    return std::nullopt;
}

// Clearing first lets Build run again after configList changes; an entry added to the list later
// is not found until then. A repeated type throws instead of silently keeping the first entry.
void TileSpriteConfigContainer::Build() {
    configs.clear();
    for (const TileSpriteConfig& config : configList)
        if (!configs.emplace(config.type, config).second)
            throw GeneralError(std::string("[Gameplay] Tile sprites list type ") + TileTypeName(config.type) +
                               " twice");
}

// Null means the type has no entry, while an entry without connections gives a list that is empty.
// The pointer leads into the map, so it must not be kept across another Build.
const SpritesWithCode* TileSpriteConfigContainer::Connections(TileType type) const {
    auto it = configs.find(type);
    return it == configs.end() ? nullptr : &it->second.connections;
}

TileSpriteConfigContainer TileSpriteConfigContainer::FromJson(const Json& json) {
    if (!json.is_object() || !json.contains("configList") || !json.at("configList").is_array())
        throw GeneralError("[Gameplay] Tile sprites need a \"configList\" list");
    TileSpriteConfigContainer container;
    const Json& list = json.at("configList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string what = "configList[" + std::to_string(i) + "]";
        const Json& entry = list[i];
        if (!entry.is_object()) throw GeneralError("[Gameplay] " + what + " is not an object");
        TileSpriteConfig config;
        const std::string typeName = Text(entry, "type", what, true);
        const std::optional<TileType> type = ParseTileType(typeName);
        // Empty is refused even though it is a tile type, since an entry has to describe a tile
        // that is drawn.
        if (!type || *type == TileType::Empty)
            throw GeneralError("[Gameplay] " + what + ": unknown tile type \"" + typeName + "\"");
        config.type = *type;
        config.specialSprite = Text(entry, "specialSprite", what, false);
        // Connections may be left out altogether, but once present they must hold the list, even
        // an empty one.
        if (entry.contains("connections")) {
            const Json& connections = entry.at("connections");
            if (!connections.is_object() || !connections.contains("spritesWithCodes") ||
                !connections.at("spritesWithCodes").is_array())
                throw GeneralError("[Gameplay] " + what +
                                   ": \"connections\" needs a \"spritesWithCodes\" list");
            const Json& sprites = connections.at("spritesWithCodes");
            for (std::size_t k = 0; k < sprites.size(); ++k) {
                const std::string spriteWhat = what + ".spritesWithCodes[" + std::to_string(k) + "]";
                if (!sprites[k].is_object())
                    throw GeneralError("[Gameplay] " + spriteWhat + " is not an object");
                // Braces evaluate their items from left to right, so a missing sprite is reported
                // before a missing spriteOn or code. The order must match the fields of
                // SpriteWithCode.
                SpriteWithCode sprite{Text(sprites[k], "sprite", spriteWhat, true),
                                      Text(sprites[k], "spriteOn", spriteWhat, true),
                                      Text(sprites[k], "code", spriteWhat, true)};
                if (!IsCode(sprite.code))
                    throw GeneralError("[Gameplay] " + spriteWhat + ": code \"" + sprite.code +
                                       "\" is not four characters of 0 and 1");
                config.connections.spritesWithCodes.push_back(std::move(sprite));
            }
        }
        container.configList.push_back(std::move(config));
    }
    // Duplicate types surface here, after each entry has passed its own checks.
    container.Build();
    return container;
}

TileSpriteConfigContainer TileSpriteConfigContainer::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw GeneralError("[Gameplay] Cannot read tile sprites " + file.string());
    // The false argument makes the parser return a discarded value instead of throwing, so the
    // error below can name the file.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) throw GeneralError("[Gameplay] Tile sprites are not JSON: " + file.string());
    return FromJson(json);
}

}  // namespace vora
