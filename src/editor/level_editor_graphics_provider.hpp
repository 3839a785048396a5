#pragma once
// What an editor tile is drawn with: the gameplay sprites and colours. The side graphics are
// found by the four-character code of the open sides (N, E, S, W; "1" open) in the kind's sprite
// list, turned by quarter turns until one matches.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor_tile_type.hpp"
#include "engine/render/color.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_config.hpp"

namespace vora {

/// A sprite by name and the angle (degrees) it is drawn turned by.
struct EditorSprite {
    std::string name;
    float angle = 0.0f;
};

class LevelEditorGraphicsProvider {
public:
    LevelEditorGraphicsProvider(std::shared_ptr<const TileSpriteConfigContainer> sprites,
                                std::shared_ptr<const ColorConfigContainer> colours);

    std::shared_ptr<const TileSpriteConfigContainer> tileSpriteConfigContainer;
    std::shared_ptr<const ColorConfigContainer> colorConfigContainer;
    /// A bridge is drawn as two straights, a crossroads as two opposite corners.
    std::string bridgeSprite = "multi_bridge_over_off";
    std::string bridgeUnderSprite = "multi_bridge_under_off";
    std::string crossroadsSprite = "multi_corner_ne_off";
    std::string crossroadsOppositeSprite = "multi_corner_sw_off";

    /// The kind symbol (Source, Destination, Wifi, ForcedColor, Star); empty for the others.
    std::string GetSpecialSprite(EditorTileType type) const;
    /// Colour `value` of the first skin for kinds with a colour; white otherwise.
    Color GetTileColor(EditorTileType type, int value) const;
    /// The side graphics of open sides N, E, S, W; none when no sprite matches.
    std::optional<EditorSprite> GetConnectionsSpriteWithRotation(EditorTileType type,
                                                                 const std::array<bool, 4>& open,
                                                                 int specialBridgeRotation = 0) const;

    /// The second half of a bridge or crossroads (drawn under the first); none for other kinds.
    std::optional<EditorSprite> GetSecondConnectionsSprite(EditorTileType type,
                                                           int specialBridgeRotation) const;

    /// "1010" of open sides N, E, S, W.
    static std::string Code(const std::array<bool, 4>& open);
    /// The code turned one quarter turn clockwise (each "1" one place right, the last to the first).
    static std::string TurnCode(const std::string& code);
};

}  // namespace vora
