#pragma once
// Creates the view of one tile: picks its template and connection sprites, turns the sprites to
// the tile's connections and places it in the level view's grid.
#include <functional>
#include <memory>

#include "engine/scene/transform.hpp"
#include "framework/utils/singleton.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/gameplay_view_utils.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "gameplay/views/tile_view.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// Builds one tile view under a parent object.
using TileTemplate = std::function<TileView&(SceneObject& parent)>;

/// The scene's maker of tile views.
class TileViewFactory : public Singleton<TileViewFactory> {
public:
    /// Templates per kind; an empty template uses the built-in one (TileViewTemplates).
    TileTemplate standardTemplate, destinationTemplate, sourceTemplate, multicolorTemplate, wifiTemplate,
        starTemplate, forcedColorTemplate;
    std::shared_ptr<const TileSpriteConfigContainer> spriteConfigContainer;
    /// Resolves the sprite names of the sprite configuration and the built-in templates.
    SpriteSource spriteSource;

    /// The view of the tile under `parentTransform`; none for empty or unknown kinds.
    TileView* CreateTileView(const TileModel& tileModel, Transform& parentTransform,
                             const LevelModel& levelModel);

    /// The entry and rotation count of the connections in the type's list, or none.
    std::optional<SpriteMatch> FindConnectionsSpriteWithRotation(TileType tileType,
                                                                 const SideList& connections) const;

private:
    TileView& Instantiate(TileType type, SceneObject& parent);
    Sprite Resolve(const std::string& name) const { return spriteSource ? spriteSource(name) : Sprite{}; }
    /// Gives `renderer` the skin's shape of the tile's colour, or hides it when the skin has none.
    void ShowSymbol(SpriteRenderer* renderer, const TileModel& tile, const ColorConfig& config) const;
};

}  // namespace vora
