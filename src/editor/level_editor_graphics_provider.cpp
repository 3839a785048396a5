/*
 * Chooses the sprites, angles and tint with which an editor tile is drawn. Bridges and crossroads
 * use a fixed pair of sprites turned by their orientation. Other kinds are matched by a code of
 * their open sides against the sprite configuration, and the sprite is turned when only a turned
 * code matches. A missing container or entry gives an empty name, no sprite or white, so callers
 * have to accept those results.
 */
#include "editor/level_editor_graphics_provider.hpp"

namespace vora {
namespace {

// The corner sprites show N+E and S+W; an even orientation is written as the corners N+W and S+E,
// an odd one as N+E and S+W, so the pair is turned a quarter turn back for even orientations.
float CrossroadsAngle(int specialBridgeRotation) {
    // Orientation 0 gives 90 degrees, 1 gives 0 and 2 gives -90.
    return -90.0f * static_cast<float>(specialBridgeRotation) + 90.0f;
}

}  // namespace

LevelEditorGraphicsProvider::LevelEditorGraphicsProvider(
    std::shared_ptr<const TileSpriteConfigContainer> sprites,
    std::shared_ptr<const ColorConfigContainer> colours)
    : tileSpriteConfigContainer(std::move(sprites)), colorConfigContainer(std::move(colours)) {}

std::string LevelEditorGraphicsProvider::GetSpecialSprite(EditorTileType type) const {
    // Standard, Bridge and Crossroads have no special sprite and leave with an empty name.
    switch (type) {
        case EditorTileType::Source:
        case EditorTileType::Destination:
        case EditorTileType::Wifi:
        case EditorTileType::ForcedColor:
        case EditorTileType::Star:
            break;
        default:
            return {};
    }
    if (!tileSpriteConfigContainer) return {};
    const auto found = tileSpriteConfigContainer->configs.find(GetTileType(type));
    return found == tileSpriteConfigContainer->configs.end() ? std::string() : found->second.specialSprite;
}

Color LevelEditorGraphicsProvider::GetTileColor(EditorTileType type, int value) const {
    if (!CarriesColour(type) || !colorConfigContainer || colorConfigContainer->colorConfigs.empty())
        return Color::White();
    // Only the first colour configuration is used, so editor tints do not depend on the others.
    const auto& colours = colorConfigContainer->colorConfigs.front().foregroundOnColors;
    // Colour numbers start at 1: number 1 reads index 0, while 0 or a number past the list gives
    // white.
    if (value < 1 || static_cast<size_t>(value) > colours.size()) return Color::White();
    return colours[static_cast<size_t>(value - 1)];
}

std::optional<EditorSprite> LevelEditorGraphicsProvider::GetSecondConnectionsSprite(
    EditorTileType type, int specialBridgeRotation) const {
    // Must stay the same angle as for the bridge's first sprite in
    // GetConnectionsSpriteWithRotation, or the two strands would no longer cross properly.
    if (type == EditorTileType::Bridge)
        return EditorSprite{bridgeUnderSprite, -90.0f * static_cast<float>(specialBridgeRotation) - 90.0f};
    if (type == EditorTileType::Crossroads)
        return EditorSprite{crossroadsOppositeSprite, CrossroadsAngle(specialBridgeRotation)};
    return std::nullopt;
}

std::string LevelEditorGraphicsProvider::Code(const std::array<bool, 4>& open) {
    std::string code;
    // One character for each entry, in array order: {true, false, false, true} gives "1001".
    for (bool on : open) code.push_back(on ? '1' : '0');
    return code;
}

std::string LevelEditorGraphicsProvider::TurnCode(const std::string& code) {
    if (code.empty()) return code;
    // The last character moves to the front, so "1000" becomes "0100" and four turns restore the
    // code.
    return code.back() + code.substr(0, code.size() - 1);
}

std::optional<EditorSprite> LevelEditorGraphicsProvider::GetConnectionsSpriteWithRotation(
    EditorTileType type, const std::array<bool, 4>& open, int specialBridgeRotation) const {
    // The open sides are not consulted for bridges and crossroads; orientation alone sets the
    // angle.
    if (type == EditorTileType::Bridge)
        return EditorSprite{bridgeSprite, -90.0f * static_cast<float>(specialBridgeRotation) - 90.0f};
    if (type == EditorTileType::Crossroads)
        return EditorSprite{crossroadsSprite, CrossroadsAngle(specialBridgeRotation)};
    if (!tileSpriteConfigContainer) return std::nullopt;
    const SpritesWithCode* list = tileSpriteConfigContainer->Connections(GetTileType(type));
    if (!list) return std::nullopt;
    std::string code = Code(open);
    // The unturned code is tried first, so an exact sprite wins over a turned one. With open sides
    // "1000" and only a "0100" sprite, the match comes at turn 1 and the angle is -90 * (4 - 1) =
    // -270, the remaining three quarter turns that bring the sprite back to the open side.
    for (int turns = 0; turns < 4; ++turns) {
        for (const SpriteWithCode& entry : list->spritesWithCodes)
            if (entry.code == code)
                return EditorSprite{entry.sprite, turns == 0 ? 0.0f : -90.0f * static_cast<float>(4 - turns)};
        code = TurnCode(code);
    }
    return std::nullopt;
}

}  // namespace vora
