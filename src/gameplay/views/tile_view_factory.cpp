/*
 * Builds the view for one tile of a level model. CreateTileView looks up the connection sprites
 * and the quarter turns they need, creates the view from a template or in code, sets the colours
 * and symbol its type uses, and then initializes and places it. Missing sprites do not stop this:
 * the tile is still created, with empty ones. The visual settings come from the shared colour
 * configuration, so that has to be available before the first tile is made.
 */
#include "gameplay/views/tile_view_factory.hpp"

#include "engine/runtime/scene_object.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/destination_tile_view.hpp"
#include "gameplay/views/multicolor_tile_view.hpp"
#include "gameplay/views/source_tile_view.hpp"
#include "gameplay/views/special_tile_view.hpp"
#include "gameplay/views/tile_view_templates.hpp"

namespace vora {
namespace {

// Takes the first layer's target only; a tile without layers falls back to the off colour.
Color TargetColor(const TileModel& tile, const ColorConfig& config) {
    if (tile.connectionLayers().empty()) return config.foregroundOffColor;
    return config.OnColor(tile.connectionLayers()[0].targetValue);
}

/// The colour a source sends, or a destination asks for.
int ColourValue(const TileModel& tile) {
    if (tile.connectionLayers().empty()) return 0;
    const ConnectionLayer& layer = tile.connectionLayers()[0];
    // A target above zero wins; otherwise the layer's own value is used. Target 0 with value 3
    // gives 3, target 2 with value 3 gives 2.
    return layer.targetValue > 0 ? layer.targetValue : layer.value;
}

}  // namespace

void TileViewFactory::ShowSymbol(SpriteRenderer* renderer, const TileModel& tile,
                                 const ColorConfig& config) const {
    if (!renderer) return;
    const std::string symbol = config.Symbol(ColourValue(tile));
    renderer->sprite = symbol.empty() ? Sprite{} : Resolve(symbol);
    // Hides the whole symbol object when the colour has no symbol or its sprite came back empty,
    // and shows it again when there is one.
    renderer->Object().SetActive(static_cast<bool>(renderer->sprite));
}

std::optional<SpriteMatch> TileViewFactory::FindConnectionsSpriteWithRotation(
    TileType tileType, const SideList& connections) const {
    // Without a sprite configuration no match is found, and the tile gets empty connection
    // sprites.
    if (!spriteConfigContainer) return std::nullopt;
    return GameplayViewUtils::FindConnectionsSpriteWithRotation(*spriteConfigContainer, tileType,
                                                                connections);
}

TileView& TileViewFactory::Instantiate(TileType type, SceneObject& parent) {
    const TileTemplate* chosen = nullptr;
    switch (type) {
        case TileType::Source:
            chosen = &sourceTemplate;
            break;
        case TileType::Destination:
            chosen = &destinationTemplate;
            break;
        case TileType::Multicolor:
            chosen = &multicolorTemplate;
            break;
        case TileType::Wifi:
            chosen = &wifiTemplate;
            break;
        case TileType::Star:
            chosen = &starTemplate;
            break;
        case TileType::ForcedColor:
            chosen = &forcedColorTemplate;
            break;
        default:
            chosen = &standardTemplate;
            break;
    }
    // A template that has been set takes precedence; the built-in construction serves only types
    // whose template is empty. The default case above keeps the pointer from ever being null here.
    if (*chosen) return (*chosen)(parent);
    return TileViewTemplates::Build(type, parent, spriteSource,
                                    ColorConfigProvider::GetColorConfig().backgroundColor);
}

TileView* TileViewFactory::CreateTileView(const TileModel& tileModel, Transform& parentTransform,
                                          const LevelModel& levelModel) {
    const TileType type = tileModel.tileType;
    // Returns null for empty cells and for numbers outside the enum, so callers must check the
    // result. Star is the upper bound: a type added after it gets no view until this check is
    // changed.
    if (type == TileType::Empty || static_cast<int>(type) < 0 ||
        static_cast<int>(type) > static_cast<int>(TileType::Star))
        return nullptr;
    const auto [size, shift] = levelModel.FindRealContentSizeAndShift();
    const ColorConfig& config = ColorConfigProvider::GetColorConfig();
    const auto& layers = tileModel.connectionLayers();

    std::optional<SpriteMatch> match;
    std::optional<SpriteMatch> match2;
    if (!layers.empty()) match = FindConnectionsSpriteWithRotation(type, layers[0].connections);
    // The second layer matters only for multicolour tiles, and the warning below covers the first
    // layer alone.
    if (type == TileType::Multicolor && layers.size() > 1)
        match2 = FindConnectionsSpriteWithRotation(type, layers[1].connections);
    if (!layers.empty() && !match)
        Log::Warning("[Gameplay] No sprite for the connections " +
                     GameplayViewUtils::GetConnectionsSpriteCodeFromList(layers[0].connections) + " of a " +
                     TileTypeName(type) + " tile.");
    // Both layers of a multicolour tile turn by the first layer's match.
    const int rotationCount = match ? match->rotationCount : 0;
    // Each count is a quarter clockwise, so 3 gives -270 degrees. This turn fits the sprite to the
    // tile's connections and is kept apart from the tile's own rotation, which play changes.
    const float spriteRotation = -90.0f * static_cast<float>(rotationCount);
    const float rotation = -90.0f * static_cast<float>(tileModel.rotation);

    TileView& view = Instantiate(type, parentTransform.Object());
    bool glow = true;
    switch (type) {
        case TileType::Standard:
            // A standard tile glows only where more than two sides are open; straight pieces,
            // bends and dead ends do not.
            glow = !layers.empty() && layers[0].connections.size() > 2;
            break;
        case TileType::Source:
            // A template may build some other view class; the cast then fails and the type's extra
            // settings are skipped.
            if (auto* source = dynamic_cast<SourceTileView*>(&view)) {
                source->backgroundColor = config.backgroundColor;
                ShowSymbol(source->symbolRenderer, tileModel, config);
            }
            break;
        case TileType::Destination:
            if (auto* destination = dynamic_cast<DestinationTileView*>(&view)) {
                destination->backgroundColor = config.backgroundColor;
                destination->specialSpriteOffColor = TargetColor(tileModel, config);
                ShowSymbol(destination->symbolRenderer, tileModel, config);
            }
            break;
        case TileType::Wifi:
        case TileType::Star:
            if (auto* special = dynamic_cast<SpecialTileView*>(&view))
                special->specialSpriteOffColor = config.foregroundOffColor;
            break;
        case TileType::ForcedColor:
            if (auto* special = dynamic_cast<SpecialTileView*>(&view))
                special->specialSpriteOffColor = TargetColor(tileModel, config);
            break;
        case TileType::Multicolor:
            glow = false;
            break;
        default:
            break;
    }
    const Sprite on = match ? Resolve(match->sprite->spriteOn) : Sprite{};
    const Sprite off = match ? Resolve(match->sprite->sprite) : Sprite{};
    if (auto* multi = dynamic_cast<MulticolorTileView*>(&view)) {
        multi->InitializeSecondLayer(match2 ? Resolve(match2->sprite->spriteOn) : Sprite{},
                                     match2 ? Resolve(match2->sprite->sprite) : Sprite{});
    }
    // Comes after the type's colours and the second layer's sprites are set, because it applies
    // the rotations and opens the tile to input.
    view.Initialize(tileModel.id, on, off, glow, spriteRotation, rotation);
    if (view.transform) {
        // Moves the content's corner to the origin and then back by half its size, to centre the
        // level on the parent. Position 3 with shift 1 and size 5 gives 2 - 2.5 = -0.5; halving in
        // float keeps the half cell of odd sizes.
        const float x =
            static_cast<float>(tileModel.position.x - shift.x) - static_cast<float>(size.x) * 0.5f;
        const float y =
            static_cast<float>(tileModel.position.y - shift.y) - static_cast<float>(size.y) * 0.5f;
        view.transform->SetLocalPosition({x, y});
    }
    return &view;
}

}  // namespace vora
