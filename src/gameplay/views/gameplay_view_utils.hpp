#pragma once
// Connection codes of the sprite lookup: four characters over the sides N, E, S, W, "1" where the
// side is open; and the search that turns a code until a sprite list entry matches.
#include <optional>
#include <string>

#include "gameplay/views/tile_sprite_config.hpp"
#include "puzzle/side_list.hpp"

namespace vora {

/// A matched sprite entry and the quarter turns clockwise from the entry to the connections.
struct SpriteMatch {
    const SpriteWithCode* sprite = nullptr;
    int rotationCount = 0;
};

struct GameplayViewUtils {
    /// "1" per open side in the order N, E, S, W, "0" elsewhere.
    static std::string GetConnectionsSpriteCodeFromList(const SideList& connections);
    /// The code turned a quarter clockwise: a "1" at position k moves to (k + 1) mod 4.
    static std::string RotateSpriteCode(const std::string& code);
    /// The first entry matching the code turned i = 0..3 quarters; its count is (4 - i) mod 4,
    /// or 4 - i with `fullTurnOnDirectMatch` (multicolour tiles). None when no turn matches.
    static std::optional<SpriteMatch> FindSpriteWithRotation(const SpritesWithCode& sprites,
                                                             const std::string& code,
                                                             bool fullTurnOnDirectMatch = false);
    /// The same search over the type's list of the container.
    static std::optional<SpriteMatch> FindConnectionsSpriteWithRotation(
        const TileSpriteConfigContainer& container, TileType tileType, const SideList& connections);
};

}  // namespace vora
