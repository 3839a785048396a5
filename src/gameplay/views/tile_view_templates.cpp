/*
 * Builds the object tree of one tile and wires its parts into the matching view class. `Build`
 * creates the tile object and picks the kind, `MakeView` adds what the kinds share (collider, view
 * component, turning root, background, glow, lock mark, press ring), and the helpers after it hang
 * connections, symbol and hint below that root. The turning root must exist before the helpers
 * run, since they reach it through `view.rootTransform`. Connection and symbol renderers leave
 * here without a sprite. Parts that show a state, such as glow, lit connections, lock and hint,
 * start transparent.
 */
#include "gameplay/views/tile_view_templates.hpp"

#include <string>

#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/collider2d.hpp"
#include "gameplay/views/animation_constants.hpp"
#include "gameplay/views/destination_tile_view.hpp"
#include "gameplay/views/multicolor_tile_view.hpp"
#include "gameplay/views/source_tile_view.hpp"
#include "gameplay/views/special_tile_view.hpp"

namespace vora {
namespace {

using T = TileViewTemplates;

// Carries the tile object and the sprite lookup through the helpers. It holds references, so it
// must not outlive the `Build` call that made it.
struct Builder {
    SceneObject& root;
    const SpriteSource& sprites;

    // Adds a Transform to the new object at once, which is why `Node` and the callers below use
    // `GetComponent<Transform>()` without a null test.
    SceneObject& Child(const std::string& name, SceneObject& parent) {
        SceneObject& object = root.Scenes().CreateObject(name, &parent);
        object.AddComponent<Transform>();
        return object;
    }
    Transform& Node(const std::string& name, SceneObject& parent) {
        return *Child(name, parent).GetComponent<Transform>();
    }
    SpriteRenderer& Renderer(const std::string& name, SceneObject& parent, const std::string& sprite,
                             int order, Color color = Color::White()) {
        SceneObject& object = Child(name, parent);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        // An empty name means that the sprite is set later, as for connections and symbols.
        // Without a lookup function the renderer also stays without a sprite, but the tree is
        // still complete.
        if (sprites && !sprite.empty()) renderer.sprite = sprites(sprite);
        renderer.size = Vec2{1, 1};
        renderer.sortingOrder = order;
        renderer.color = color;
        return renderer;
    }
};

// The sparks a destination throws on the win, from the centre of its cell, above every tile.
ParticleSystem& WinBurst(Builder& b) {
    using C = AnimationConstants;
    // Hangs from the tile object and not from the turning root, so the burst does not turn with
    // the tile.
    SceneObject& object = b.Child("WinBurst", b.root);
    object.GetComponent<Transform>()->SetLocalPosition({0.5f, 0.5f});
    auto& burst = object.AddComponent<ParticleSystem>();
    if (b.sprites) burst.sprite = b.sprites("spark");
    // Creating or enabling the tile must not fire the sparks; they wait for an explicit start.
    burst.playOnEnable = false;
    burst.loop = false;
    burst.duration = C::WIN_BURST_LIFETIME;
    // The whole count leaves at time 0 in a single burst, and `loop` is off, so one start gives
    // one shower.
    burst.bursts = {{0.0f, C::WIN_BURST_COUNT}};
    burst.lifetime = C::WIN_BURST_LIFETIME;
    burst.additive = true;
    // Twice the burst count leaves room for a second burst while the particles of the first are
    // still alive.
    burst.maxParticles = C::WIN_BURST_COUNT * 2;
    burst.sortingOrder = T::kWinBurstOrder;
    return burst;
}

// Builds the part common to the tile kinds. `args` go to the constructor of `View`, which is how
// the kinds that share a class receive their `TileType`.
template <typename View, typename... Args>
View& MakeView(Builder& b, Color tileBackground, Args&&... args) {
    // `Build` creates the tile object directly and not through `Child`, so it has no Transform
    // until this line.
    b.root.AddComponent<Transform>();
    // The tile object sits on its cell's lower-left corner; its picture and collider fill the cell.
    b.root.AddComponent<BoxCollider2D>().offset = {0.5f, 0.5f};
    auto& handler = b.root.AddComponent<Collider2DCallbacksHandler>();
    View& view = b.root.AddComponent<View>(std::forward<Args>(args)...);
    view.callbacksHandler = &handler;
    Transform& rootTransform = b.Node("Root", b.root);
    view.rootTransform = &rootTransform;
    // The root turns about its own origin, so it is moved to the middle of the cell. A turn then
    // keeps the picture inside the cell.
    rootTransform.SetLocalPosition({0.5f, 0.5f});
    SceneObject& r = rootTransform.Object();
    b.Renderer("Background", r, "tile_background", T::kBackgroundOrder, tileBackground);
    // Fully transparent until the view lights it. Additive blending makes it brighten the
    // background beneath instead of covering it.
    view.glowRenderer = &b.Renderer("Glow", r, "glow", T::kGlowOrder, Color::Transparent());
    view.glowRenderer->blend = BlendMode::Additive;
    // On the tile object, not the turning root: the mark stays upright in its corner.
    SpriteRenderer& lock =
        b.Renderer("Lock", b.root, "lock_mark", T::kLockOrder, Color::White().WithAlpha(0));
    lock.size = Vec2{T::kLockSize, T::kLockSize};
    // With a size of 0.32 the centre lies at (0.84, 0.16), so the mark spans 0.68 to 1 across and
    // 0 to 0.32 up, flush with both cell edges.
    lock.Object().GetComponent<Transform>()->SetLocalPosition({1.0f - T::kLockSize / 2, T::kLockSize / 2});
    view.lockRenderer = &lock;
    SpriteRenderer& ring =
        b.Renderer("PressRing", b.root, "shape_ring", T::kPressRingOrder, Color::White().WithAlpha(0));
    // Starts with no size and no alpha, so nothing shows until a press gives it both.
    ring.size = Vec2{0, 0};
    ring.Object().GetComponent<Transform>()->SetLocalPosition({0.5f, 0.5f});
    view.pressRingRenderer = &ring;
    return view;
}

/// The connections pair under `parent`.
void Connections(Builder& b, TileView& view, SceneObject& parent) {
    // Both renderers lie at the same place, with "On" one order above "Off". Raising the alpha of
    // "On" therefore covers the unlit picture without swapping sprites.
    Transform& connections = b.Node("Connections", parent);
    view.connectionsTransform = &connections;
    view.connectionsOffRenderer = &b.Renderer("Off", connections.Object(), "", T::kConnectionsOffOrder);
    view.connectionsOnRenderer =
        &b.Renderer("On", connections.Object(), "", T::kConnectionsOnOrder, Color::Transparent());
}

/// The colour's shape over the tile, left empty until the factory knows the skin and the colour.
SpriteRenderer& Symbol(Builder& b, TileView& view) {
    // A child of the root and not of the "Special" node, so turning that node alone leaves the
    // shape as it is.
    SpriteRenderer& symbol = b.Renderer("Symbol", view.rootTransform->Object(), "", T::kSymbolOrder);
    symbol.size = Vec2{T::kSymbolSize, T::kSymbolSize};
    return symbol;
}

void Hint(Builder& b, TileView& view) {
    // The pulse fades the alpha only: the arrows keep this colour, bright on every skin's dark board.
    view.hintRenderer =
        &b.Renderer("Hint", view.rootTransform->Object(), "hint", T::kHintOrder, T::kHintColor.WithAlpha(0));
}

}  // namespace

// The object is created under `parent` first, then filled by kind. The returned reference is to a
// component of that object, so the scene keeps the ownership.
TileView& TileViewTemplates::Build(TileType type, SceneObject& parent, const SpriteSource& sprites,
                                   Color tileBackground) {
    SceneObject& root = parent.Scenes().CreateObject(std::string("Tile") + TileTypeName(type), &parent);
    Builder b{root, sprites};
    switch (type) {
        case TileType::Source: {
            auto& view = MakeView<SourceTileView>(b, tileBackground);
            SceneObject& r = view.rootTransform->Object();
            // An extra node between root and connections lets the connections turn on their own,
            // while the emitter and symbol beside them keep their angle.
            view.connectionsRotationTransform = &b.Node("ConnectionsRotation", r);
            Connections(b, view, view.connectionsRotationTransform->Object());
            view.specialBackgroundTransform = &b.Node("Special", r);
            SceneObject& s = view.specialBackgroundTransform->Object();
            view.specialBackgroundRenderer =
                &b.Renderer("Emitter", s, "source_background", kSpecialBackOrder);
            view.specialForegroundRenderer = &b.Renderer("Ring", s, "source_foreground", kSpecialMiddleOrder);
            view.symbolRenderer = &Symbol(b, view);
            Hint(b, view);
            return view;
        }
        case TileType::Destination: {
            auto& view = MakeView<DestinationTileView>(b, tileBackground);
            SceneObject& r = view.rootTransform->Object();
            view.connectionsRotationTransform = &b.Node("ConnectionsRotation", r);
            Connections(b, view, view.connectionsRotationTransform->Object());
            view.specialBackgroundTransform = &b.Node("Special", r);
            SceneObject& s = view.specialBackgroundTransform->Object();
            // The unlit socket, the lit socket and the core use three rising orders, so the lit
            // socket can fade in over the unlit one and still stay under the core.
            view.specialBackgroundOffRenderer =
                &b.Renderer("SocketOff", s, "destination_background_off", kSpecialBackOrder);
            view.specialBackgroundOnRenderer = &b.Renderer("SocketOn", s, "destination_background_on",
                                                           kSpecialMiddleOrder, Color::Transparent());
            view.specialForegroundRenderer =
                &b.Renderer("Core", s, "destination_foreground", kSpecialFrontOrder);
            view.winTransform = &b.Node("Win", r);
            view.winRenderer = &b.Renderer("Ring", view.winTransform->Object(), "destination_win", kWinOrder,
                                           Color::Transparent());
            view.winBurst = &WinBurst(b);
            view.symbolRenderer = &Symbol(b, view);
            Hint(b, view);
            return view;
        }
        case TileType::Multicolor: {
            auto& view = MakeView<MulticolorTileView>(b, tileBackground);
            SceneObject& r = view.rootTransform->Object();
            Connections(b, view, r);
            // The second pair has its own node and so its own angle. It reuses orders 2 and 3,
            // which puts a lit path of either pair above the unlit path of the other.
            view.connections2Transform = &b.Node("Connections2", r);
            SceneObject& c2 = view.connections2Transform->Object();
            view.connections2OffRenderer = &b.Renderer("Off", c2, "", kConnectionsOffOrder);
            view.connections2OnRenderer =
                &b.Renderer("On", c2, "", kConnectionsOnOrder, Color::Transparent());
            Hint(b, view);
            return view;
        }
        case TileType::Wifi:
        case TileType::Star:
        case TileType::ForcedColor: {
            // These three kinds share one view class and one tree. They differ in the `type`
            // passed on and in the sprite name chosen below.
            auto& view = MakeView<SpecialTileView>(b, tileBackground, type);
            SceneObject& r = view.rootTransform->Object();
            Connections(b, view, r);
            view.specialTransform = &b.Node("Special", r);
            const char* symbol = type == TileType::Wifi   ? "wireless"
                                 : type == TileType::Star ? "star"
                                                          : "forced_color";
            view.specialRenderer =
                &b.Renderer("Symbol", view.specialTransform->Object(), symbol, kSpecialMiddleOrder);
            Hint(b, view);
            return view;
        }
        // Standard tiles and any kind without a case of its own get the plain tree, and the view
        // is told `Standard` whatever `type` was.
        default: {
            auto& view = MakeView<TileView>(b, tileBackground, TileType::Standard);
            Connections(b, view, view.rootTransform->Object());
            Hint(b, view);
            return view;
        }
    }
}

}  // namespace vora
