#pragma once
// The sprite sets of the tile types: per type the connection sprites indexed by a four-character
// code over the sides N, E, S, W ("1" open), searched in list order. Sprites are named by file stem.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "puzzle/tile_type.hpp"

namespace vora {

/// One connection set: its sprite when off, when energized, and its code.
struct SpriteWithCode {
    std::string sprite;
    std::string spriteOn;
    std::string code;
};

/// Connection sprites of one tile type, searched in order.
struct SpritesWithCode {
    std::vector<SpriteWithCode> spritesWithCodes;
};

/// The sprites of one tile type.
struct TileSpriteConfig {
    TileType type = TileType::Empty;
    /// Plays no part in the behaviour; kept for authoring.
    std::string specialSprite;
    SpritesWithCode connections;
};

/// Every tile type's sprites; `configs` is rebuilt from `configList` by Build.
struct TileSpriteConfigContainer {
    std::vector<TileSpriteConfig> configList;
    std::map<TileType, TileSpriteConfig> configs;

    /// Rebuilds `configs`; GeneralError when a type appears twice.
    void Build();
    /// The type's sprite list, or none.
    const SpritesWithCode* Connections(TileType type) const;

    /// Reads {"configList": [...]} and builds; GeneralError naming the fault for malformed input.
    static TileSpriteConfigContainer FromJson(const Json& json);
    static TileSpriteConfigContainer Load(const std::filesystem::path& file);
};

/// The tile type of a name such as "Standard", or none.
std::optional<TileType> ParseTileType(const std::string& name);

}  // namespace vora
