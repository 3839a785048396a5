/*
 * Describes a tile's open sides as a four-character code and looks for a sprite entry equal to
 * that code or one of its quarter turns. The result points into the given list, which must
 * therefore outlive it.
 */
#include "gameplay/views/gameplay_view_utils.hpp"

namespace vora {

std::string GameplayViewUtils::GetConnectionsSpriteCodeFromList(const SideList& connections) {
    std::string code = "0000";
    const Point2D order[4] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    for (int k = 0; k < 4; ++k)
        if (connections.contains(order[k])) code[static_cast<std::size_t>(k)] = '1';
    return code;
}

// The modulo carries W round to N: "0011" becomes "1001".
std::string GameplayViewUtils::RotateSpriteCode(const std::string& code) {
    std::string turned(code.size(), '0');
    for (std::size_t k = 0; k < code.size(); ++k)
        if (code[k] == '1') turned[(k + 1) % code.size()] = '1';
    return turned;
}

std::optional<SpriteMatch> GameplayViewUtils::FindSpriteWithRotation(const SpritesWithCode& sprites,
                                                                     const std::string& code,
                                                                     bool fullTurnOnDirectMatch) {
    std::string current = code;
    // Fewer turns win over an earlier place in the list. For code "0110" and a sole entry "1100",
    // the match comes at i = 3, so the sprite needs (4 - 3) % 4 = 1 clockwise turn.
    for (int i = 0; i < 4; ++i) {
        for (const SpriteWithCode& entry : sprites.spritesWithCodes)
            if (entry.code == current)
                return SpriteMatch{&entry, fullTurnOnDirectMatch ? 4 - i : (4 - i) % 4};
        current = RotateSpriteCode(current);
    }
    return std::nullopt;
}

std::optional<SpriteMatch> GameplayViewUtils::FindConnectionsSpriteWithRotation(
    const TileSpriteConfigContainer& container, TileType tileType, const SideList& connections) {
    const SpritesWithCode* sprites = container.Connections(tileType);
    if (!sprites) return std::nullopt;
    return FindSpriteWithRotation(*sprites, GetConnectionsSpriteCodeFromList(connections),
                                  tileType == TileType::Multicolor);
}

}  // namespace vora
