/*
 * Builds a showcase scene in code: header texts, turning tiles, a scrolling list, two buttons, a
 * switch, a particle burst and a window on its own canvas. RegisterGallery gives the scene manager
 * a loader that makes a fresh GalleryScene per load and calls Build, which sets up the window
 * layer, starts the context, installs the view scopes and then lays out the interface. The helpers
 * take positions from the layout constants and colours from the palette in services_. GalleryScene
 * keeps raw pointers to objects made through the scene manager, so they are valid only while the
 * loaded scene exists.
 */
#include "app/gallery/gallery_scene.hpp"

#include <array>
#include <cmath>
#include <string>

#include "app/gallery/gallery_layout.hpp"
#include "app/gallery/gallery_widgets.hpp"
#include "app/gallery/gallery_window.hpp"
#include "app/gallery/tile_stage.hpp"
#include "app/game_render.hpp"
#include "engine/app/application.hpp"
#include "engine/core/error.hpp"
#include "engine/platform/resources.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/rect_mask.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "ui/kit/root_canvas.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/kit/window_layer.hpp"
#include "ui/utils/rotation_animation.hpp"
#include "ui/utils/safe_area.hpp"

namespace vora {

namespace layout = gallery_layout;
using namespace gallery;

/// Tells the gallery when its scene is torn down, so process-wide installs end with it.
class GalleryScene::Lifetime : public Behaviour {
public:
    explicit Lifetime(GalleryScene& owner) : owner_(owner) {}

protected:
    // The component sits on the main canvas, so this runs when that canvas is destroyed. The owner
    // is held by reference and must still be alive then.
    void OnDestroy() override { owner_.ReleaseScopes(); }

private:
    GalleryScene& owner_;
};

namespace {

constexpr int kWindowSortingOrder = 10;

/// One showcase tile: its connection sprite, energy colour, resting angle and spin.
struct TileLook {
    const char* sprite;
    // Index passed to GalleryPalette::Energy, not the colour itself.
    int energy;
    float angle;
    // Handed to RotationAnimation; the sign sets the direction, so neighbouring tiles turn
    // opposite ways.
    float speed;
};
// Needs one entry per tile. An extra entry does not compile, but a missing one would be
// zero-filled and leave BuildTiles with a null sprite name.
constexpr std::array<TileLook, layout::kTileCount> kTiles{{
    {"conn_1100_on", 0, 0.0f, 18.0f},
    {"conn_1010_on", 1, 30.0f, -24.0f},
    {"conn_1110_on", 2, 180.0f, 30.0f},
    {"conn_1111_on", 6, 15.0f, -12.0f},
}};

/// Row icons, cycled; the medal keeps its own colours.
constexpr std::array<const char*, 5> kRowIcons{
    {"icon_star_filled", "icon_coin", "icon_gift", "icon_lock", "medal_gold"}};

/// The burst's three rings: seed (fixed, so every burst looks the same), colour, speed, size.
struct BurstRing {
    std::uint64_t seed;
    int energy;
    float speed;
    float size;
    int count;
};
// BuildBurst makes one emitter per entry, 40 + 30 + 22 = 92 particles in total. The rings share
// one lifetime, so the speed is what separates them: the fastest is also the largest and fullest.
constexpr std::array<BurstRing, 3> kBurstRings{{
    {0x51a7e, 0, 1050.0f, 64.0f, 40},
    {0x2b0057, 1, 720.0f, 56.0f, 30},
    {0x9e11a, 2, 420.0f, 48.0f, 22},
}};

// Sprite textures are requested in whole pixels, one per canvas unit here; a tile of 2.0 world
// units at 100 units each asks for 200.
int Pixels(float canvasUnits) {
    return static_cast<int>(std::lround(canvasUnits));
}

}  // namespace

GalleryScene::GalleryScene(GalleryServices services) : services_(std::move(services)) {
    // Checks the member because the parameter has already been moved from.
    if (!services_.tweens) throw ArgumentError("The gallery needs a tween engine.");
}

GalleryScene::~GalleryScene() {
    ReleaseScopes();
}

// Reached from both the canvas's Lifetime and the destructor. Resetting an empty pointer does
// nothing, so the second call is harmless. The scopes go in the reverse of the order Build
// installs them.
void GalleryScene::ReleaseScopes() {
    viewBinder_.reset();
    viewTweens_.reset();
}

// The flag is set before any work, so a Build that throws halfway cannot be retried on the same
// object.
void GalleryScene::Build(SceneManager& scenes) {
    if (built_) throw GeneralError("The gallery scene is built once.");
    built_ = true;
    // The window layer and factory first: the windows module looks the factory up when the
    // context starts, and the buttons built afterwards register with the started context.
    BuildWindowLayer(scenes);
    // The context keeps references to the tween engine and to services_.palette. services_ is
    // declared before context_, so the palette is destroyed after the context that uses it.
    context_ = std::make_unique<GalleryContext>(*services_.tweens, services_.palette);
    context_->Start();
    windowModel_ = &context_->injectionBinder().Get<WindowModel>();
    viewBinder_ = std::make_unique<ViewBinder::Scope>(context_->mediationBinder());
    viewTweens_ = std::make_unique<ViewTweens::Scope>(*services_.tweens);
    BuildInterface(scenes);
}

// Does nothing until BuildWindowLayer has set the factory.
void GalleryScene::OpenWindow() {
    if (windowFactory_) windowFactory_->CreateWindow<GalleryWindow>().Show();
}

// Before Build the list is empty and nothing plays; afterwards all rings start together.
void GalleryScene::Burst() {
    for (ParticleSystem* system : bursts_) system->Play();
}

void GalleryScene::BuildWindowLayer(SceneManager& scenes) {
    AddWindowLayer(MakeRootCanvas(scenes, "WindowCanvas", {.sortingOrder = kWindowSortingOrder}));
    windowFactory_ = &scenes.CreateObject("WindowFactory")
                          .AddComponent<WindowFactory>(std::vector<WindowTemplate>{
                              MakeGalleryWindowTemplate(services_.palette, services_.sprites)});
}

void GalleryScene::BuildInterface(SceneManager& scenes) {
    SceneObject& canvas = MakeRootCanvas(scenes, "Canvas");
    // Ties the view scopes to this canvas: they are released when the scene is torn down, even if
    // the GalleryScene object lives on until the next load.
    canvas.AddComponent<Lifetime>(*this);
    safeRoot_ = &AddStretched(canvas, "SafeArea");
    safeRoot_->Object().AddComponent<SafeArea>();
    SceneObject& safe = safeRoot_->Object();

    BuildHeader(safe);
    RectTransform& stage = AddTopBand(safe, "TileStage", layout::kStageTop, layout::kStageHeight);
    BuildList(safe);
    BuildControls(safe);
    BuildBurst(safe);
    // After the safe area, so the stage is laid out before the tiles follow it each frame.
    BuildTiles(scenes, stage);
}

void GalleryScene::BuildHeader(SceneObject& safe) {
    const GalleryPalette& palette = services_.palette;
    RectTransform& title =
        AddTopBand(safe, "Title", layout::kTitleTop, layout::kTitleHeight, layout::kMargin);
    AddLabel(title.Object(), "Vora Gallery", layout::kTitleFont, palette.text);
    RectTransform& arabic =
        AddTopBand(safe, "ArabicLine", layout::kArabicTop, layout::kArabicHeight, layout::kMargin);
    AddLabel(arabic.Object(), "المستوى 12 من 30", layout::kArabicFont, palette.Energy(1)).rightToLeft = true;
    RectTransform& mixed =
        AddTopBand(safe, "MixedLine", layout::kMixedTop, layout::kMixedHeight, layout::kMargin);
    AddLabel(mixed.Object(), "Pack 3 «الحزمة الثالثة» has 30 levels", layout::kMixedFont, palette.textDim);
}

void GalleryScene::BuildList(SceneObject& safe) {
    const GalleryPalette& palette = services_.palette;
    // Anchored to all four sides, so the list absorbs the difference between screens. In a safe
    // area 1920 units high it gets 1920 - 676 - 596 = 648, a little under six rows.
    RectTransform& viewport = AddRect(safe, "List", {0, 0}, {1, 1}, {layout::kMargin, layout::kListBottom},
                                      {-layout::kMargin, -layout::kListTop});
    SceneObject& view = viewport.Object();
    AddPanel(view, palette.panels.panel, true);  // catches drags between and under the rows
    view.AddComponent<RectMask>();

    // Pivot at the top edge, so the content's position is how far it has scrolled.
    RectTransform& content = AddRect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    content.SetPivot({0.5f, 1.0f});
    // The content hangs from the viewport's top edge and is as tall as its rows: 30 * 112 = 3360
    // units. The height follows kListRows, so adding rows keeps them reachable.
    content.SetOffsets({0, -layout::kListRows * layout::kRowHeight}, {0, 0});
    for (int i = 0; i < layout::kListRows; ++i) {
        const int number = i + 1;
        RectTransform& row = AddTopBand(content.Object(), "Row" + std::to_string(number),
                                        static_cast<float>(i) * layout::kRowHeight, layout::kRowHeight);
        // Odd indices, which are the even-numbered rows, get the translucent stripe.
        AddPanel(row.Object(), i % 2 ? palette.panels.raised.WithAlpha(120) : Color::Transparent());

        // The gap above and below the icon, (112 - 72) / 2 = 20, is reused between icon and name,
        // so the name starts at 28 + 72 + 20 = 120.
        const float inset = (layout::kRowHeight - layout::kRowIcon) / 2;
        RectTransform& icon = AddRect(row.Object(), "Icon", {0, 0.5f}, {0, 0.5f}, {28, -layout::kRowIcon / 2},
                                      {28 + layout::kRowIcon, layout::kRowIcon / 2});
        const char* sprite = kRowIcons[static_cast<std::size_t>(i) % kRowIcons.size()];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. White leaves a medal untinted, while the other icons take an energy colour.
        const bool ownColours = std::string(sprite).rfind("medal_", 0) == 0;
        AddIcon(icon.Object(), services_.sprites, sprite, Pixels(layout::kRowIcon),
                ownColours ? Color::White() : palette.Energy(i));

        RectTransform& name =
            AddRect(row.Object(), "Name", {0, 0}, {1, 1}, {28 + layout::kRowIcon + inset, 0}, {-200, 0});
        AddLabel(name.Object(), "Level " + std::to_string(number), layout::kRowFont, palette.text,
                 TextAlign::Left);
        RectTransform& pack = AddRect(row.Object(), "Pack", {1, 0}, {1, 1}, {-220, 0}, {-32, 0});
        // Integer division puts ten rows in a pack: row 10 (i = 9) shows Pack 1, row 11 (i = 10)
        // shows Pack 2.
        AddLabel(pack.Object(), "Pack " + std::to_string(i / 10 + 1), layout::kRowFont * 0.85f,
                 palette.textDim, TextAlign::Right);
    }

    list_ = &view.AddComponent<ScrollView>();
    list_->content = &content;
}

// Fills the space under the list from fixed distances to the safe area's bottom: buttons at 404 to
// 554, switch row at 206 to 326, footer at 70 to 130. The list's lower edge is at 596, so raising
// the buttons by more than 42 units would run into it.
void GalleryScene::BuildControls(SceneObject& safe) {
    const GalleryPalette& palette = services_.palette;
    // Takes the centre and spreads half the width to each side: -245 gives -470 to -20 and +245
    // gives 20 to 470, leaving 40 units between the two buttons.
    auto button = [&](const std::string& name, float centreX, ButtonLook look) -> VoraButton& {
        const float half = layout::kButtonWidth / 2;
        RectTransform& rect =
            AddRect(safe, name, {0.5f, 0}, {0.5f, 0}, {centreX - half, layout::kButtonBottom},
                    {centreX + half, layout::kButtonBottom + layout::kButtonHeight});
        return AddButton(rect.Object(), look);
    };
    openButton_ =
        &button("OpenWindowButton", -layout::kButtonOffsetX,
                {"Open window", palette.Energy(1), palette.panels.screen, layout::kButtonFont, true});
    burstButton_ = &button("BurstButton", layout::kButtonOffsetX,
                           {"Burst", palette.Energy(0), palette.panels.screen, layout::kButtonFont, false});
    // The handlers capture this, so their connections are kept in a member that ends with the
    // object.
    connections_ += openButton_->OnClick.AddListener([this] { OpenWindow(); });
    connections_ += burstButton_->OnClick.AddListener([this] { Burst(); });

    RectTransform& row =
        AddBottomBand(safe, "ToggleRow", layout::kToggleRowBottom, layout::kToggleRowHeight, layout::kMargin);
    AddPanel(row.Object(), palette.panels.panel);
    RectTransform& label = AddRect(row.Object(), "Label", {0, 0}, {1, 1}, {40, 0}, {-260, 0});
    AddLabel(label.Object(), "Music", layout::kButtonFont * 0.9f, palette.text, TextAlign::Left);
    RectTransform& state = AddRect(row.Object(), "State", {1, 0}, {1, 1}, {-360, 0}, {-240, 0});
    // Starts as "Off" to match the switch's initial state; after that only the click handler below
    // changes it.
    toggleState_ =
        &AddLabel(state.Object(), "Off", layout::kButtonFont * 0.8f, palette.textDim, TextAlign::Right);
    const float w = layout::kToggleWidth;
    const float h = layout::kToggleHeight;
    // Measured from the row's right edge: the switch covers -212 to -32, which leaves 28 units
    // between it and the state text ending at -240.
    RectTransform& toggleRect =
        AddRect(row.Object(), "Toggle", {1, 0.5f}, {1, 0.5f}, {-w - 32, -h / 2}, {-32, h / 2});
    toggle_ =
        &AddToggle(toggleRect.Object(), {palette.Energy(6), palette.off, palette.text, layout::kToggleKnob});
    // Heard after the switch's own click handler, so the state is already flipped.
    connections_ +=
        toggle_->OnClick.AddListener([this] { toggleState_->text = toggle_->IsActive() ? "On" : "Off"; });

    RectTransform& footer =
        AddBottomBand(safe, "Footer", layout::kFooterBottom, layout::kFooterHeight, layout::kMargin);
    AddLabel(footer.Object(), "Drag the list, press the buttons", layout::kFooterFont, palette.textDim);
}

void GalleryScene::BuildBurst(SceneObject& safe) {
    const GalleryPalette& palette = services_.palette;
    // The middle of the tile stage, -336 - 150 = -486 from the top, so the burst comes out from
    // behind no fixed tile but from the centre of the row.
    const float y = -layout::kStageTop - layout::kStageHeight / 2;
    RectTransform& origin = AddRect(safe, "Burst", {0.5f, 1}, {0.5f, 1}, {0, y}, {0, y});
    for (std::size_t i = 0; i < kBurstRings.size(); ++i) {
        const BurstRing& ring = kBurstRings[i];
        RectTransform& emitter = AddRect(origin.Object(), "Emitter" + std::to_string(i), {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& system = emitter.Object().AddComponent<ParticleSystem>();
        system.sprite.texture = services_.sprites.Texture("glow", 64);
        // Stays quiet on load; Burst() is what starts it.
        system.playOnEnable = false;
        // The whole ring is released at time zero, in all directions through the 360 degree spread
        // below.
        system.bursts = {{0.0f, ring.count}};
        system.duration = 1.0f;
        system.lifetime = 1.2f;
        system.startSpeed = ring.speed;
        system.spread = 360.0f;
        system.gravity = {0, -1500};
        const Color colour = palette.Energy(ring.energy);
        system.startColor = colour;
        // Same colour at zero alpha, so particles fade out without shifting hue while they shrink
        // to 35 percent, for example from 64 to 22.4.
        system.endColor = colour.WithAlpha(0);
        system.startSize = ring.size;
        system.endSize = ring.size * 0.35f;
        system.additive = true;
        system.seed = ring.seed;
        bursts_.push_back(&system);
    }
}

void GalleryScene::BuildTiles(SceneManager& scenes, RectTransform& stage) {
    const GalleryPalette& palette = services_.palette;
    auto& camera = scenes.CreateObject("TileCamera").AddComponent<Camera>();
    camera.Object().AddComponent<Transform>();
    // The tile camera paints the board colour behind the tiles.
    camera.backgroundColor = palette.panels.screen;

    tileRoot_ = &scenes.CreateObject("Tiles");
    tileRoot_->AddComponent<Transform>();
    auto& follow = tileRoot_->AddComponent<TileStage>();
    follow.stage = &stage;
    follow.camera = &camera;
    follow.unitsPerWorldUnit = layout::kUnitsPerWorldUnit;

    const int tilePixels = Pixels(layout::kTileSize * layout::kUnitsPerWorldUnit);
    // Adds a renderer to an object that already has its Transform. The sorting order stacks a
    // tile's parts: glow 0, base 1, connection 2.
    auto sprite = [&](SceneObject& object, const std::string& name, int pixels, Vec2 size, Color tint,
                      int order) -> SpriteRenderer& {
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite.texture = services_.sprites.Texture(name, pixels);
        renderer.size = size;
        renderer.color = tint;
        renderer.sortingOrder = order;
        return renderer;
    };
    const Vec2 tileSize{layout::kTileSize, layout::kTileSize};
    for (int i = 0; i < layout::kTileCount; ++i) {
        const TileLook& look = kTiles[static_cast<std::size_t>(i)];
        const Color colour = palette.Energy(look.energy);
        // Centres the row on the root: with four tiles the offsets are (i - 1.5) * 2.4, giving
        // -3.6, -1.2, 1.2 and 3.6. The divisor must stay a float, since integer division would
        // turn 1.5 into 1 and shift the row.
        const float x = (static_cast<float>(i) - (layout::kTileCount - 1) / 2.0f) * layout::kTileSpacing;
        SceneObject& tile = scenes.CreateObject("Tile" + std::to_string(i + 1), tileRoot_);
        tile.AddComponent<Transform>(Vec2{x, 0});

        SceneObject& glow = scenes.CreateObject("Glow", &tile);
        glow.AddComponent<Transform>();
        // At 1.7 times the tile's size the glow reaches past the base that covers its middle, so
        // it shows as a halo.
        SpriteRenderer& glowSprite =
            sprite(glow, "glow", tilePixels, tileSize * 1.7f, colour.WithAlpha(170), 0);
        glowSprite.blend = BlendMode::Additive;
        if (!glowSprite.sprite) glowSprite.color.a = 0;  // a plain square would not read as a glow

        SceneObject& base = scenes.CreateObject("Base", &tile);
        base.AddComponent<Transform>();
        sprite(base, "tile_background", tilePixels, tileSize, palette.panels.raised, 1);

        // A child of its own, so the spin turns the connection while base and glow stay still.
        SceneObject& connection = scenes.CreateObject("Connection", &tile);
        connection.AddComponent<Transform>(Vec2{0, 0}, look.angle);
        sprite(connection, look.sprite, tilePixels, tileSize, colour, 2);
        connection.AddComponent<ui::RotationAnimation>().speed = look.speed;
    }
}

void RegisterGallery(Application& app, TweenEngine& tweens, GameRender& render, const Resources& resources) {
    // One gallery at a time: a new load replaces the previous build after its objects are gone.
    auto current = std::make_shared<std::unique_ptr<GalleryScene>>();
    // The loader captures the engine, renderer and resources by reference, so they must outlive
    // every load. The shared holder keeps the lambda copyable, as a unique_ptr capture would not,
    // and lets its copies see the same current gallery.
    app.GetEngine().Scenes().RegisterScene(
        kGallerySceneName, [current, &tweens, &render, &resources](SceneManager& scenes) {
            // Ends the old gallery's scopes and context before the new one installs its own.
            current->reset();
            GalleryServices services;
            services.tweens = &tweens;
            services.sprites = UiSprites([&render](const std::string& name, int pixels) {
                return render.SpriteTexture(name, pixels);
            });
            // Read again on each load, so a reload picks up a changed palette resource.
            services.palette = GalleryPalette::Load(resources);
            *current = std::make_unique<GalleryScene>(std::move(services));
            (*current)->Build(scenes);
        });
}

}  // namespace vora
