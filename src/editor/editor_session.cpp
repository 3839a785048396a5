/*
 * Runs two scenes, one that draws and edits the grid and one that plays a copy of the drawing, and
 * switches between them. Clicks reach the controller's tiles through ClickAt and ClickTile; each
 * tile view compares its cell with what it last drew and repaints on a difference. BuildEditor
 * sets the scene pointers (camera, grid root, tool bar) and the scene's destruction clears them,
 * so a null camera means the editor is not shown. Register has to run before play can start, and
 * StartPlay fills the level config before loading the scene whose builder reads it.
 */
#include "editor/editor_session.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/input_system.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "progression/packs/level_packs_config.hpp"

namespace vora {
namespace {

// Cells are one world unit apart, so 0.94 leaves a gap of 0.06 between neighbouring tiles.
constexpr float kTileSize = 0.94f;
// Distance from a tile's centre to its side bars. ScreenPointOf uses it too, so it has to stay
// above kCentreHalf, or a click aimed at a side would count as the centre.
constexpr float kSideOffset = 0.40f;
// Half the width of the square in the middle of a tile that counts as its centre; an offset of
// exactly 0.25 already belongs to a side.
constexpr float kCentreHalf = 0.25f;
// Share of the screen height the grid may use, from the top, while no panel is drawn.
constexpr float kGridShare = 0.6f;
const Color kTileColour{45, 52, 66, 255};
const Color kSideOpen{235, 238, 245, 255};
const Color kSideClosed{80, 88, 104, 255};
const Color kPlainLines{190, 196, 208, 255};

// Center gives the zero point, which ScreenPointOf relies on to add no offset. ClickTile handles
// Center before it asks for a side.
Point2D SideOf(EditorTilePart part) {
    switch (part) {
        case EditorTilePart::N:
            return Point2D::N;
        case EditorTilePart::E:
            return Point2D::E;
        case EditorTilePart::S:
            return Point2D::S;
        case EditorTilePart::W:
            return Point2D::W;
        default:
            return Point2D::zero;
    }
}

// What a tile view shows; redrawn only when it changes.
struct TileLook {
    EditorTileType type = EditorTileType::Standard;
    std::array<bool, 4> open{};
    int target = 0, bridge = 0, rotation = 0;
    bool rotationMode = false;
    // The defaulted comparison covers each field, so a new field takes part in the redraw check as
    // soon as LookOf fills it.
    bool operator==(const TileLook&) const = default;
};

// The open flags follow the order of the tile's connections: N, E, S, W. Whatever Redraw reads
// from the tile has to be captured here, or a change to it alone would not be drawn.
TileLook LookOf(const EditorTile& tile) {
    TileLook look;
    look.type = tile.type;
    for (size_t i = 0; i < 4; ++i) look.open[i] = tile.connections[i].second->on;
    look.target = tile.targetValue;
    look.bridge = tile.specialBridgeRotation;
    look.rotation = tile.rotation;
    look.rotationMode = tile.rotationMode;
    return look;
}

}  // namespace

/// Draws one editor tile from the grid cell it stands for.
class EditorTileView : public Behaviour {
public:
    // Keeps the cell, not the tile's address, so each redraw looks the tile up afresh and no tile
    // pointer is held between frames.
    EditorTileView(EditorSession& session, Point2D cell) : session_(session), cell_(cell) {}

    void Build(SceneManager& scenes, const SpriteSource& sprites) {
        sprites_ = sprites;
        auto part = [&](const std::string& name, int order, Vec2 at, Vec2 size) -> SpriteRenderer& {
            SceneObject& object = scenes.CreateObject(name, &Object());
            object.AddComponent<Transform>(at);
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sortingOrder = order;
            renderer.size = size;
            return renderer;
        };
        background_ = &part("Background", 0, {0, 0}, {kTileSize, kTileSize});
        under_ = &part("ConnectionsUnder", 1, {0, 0}, {kTileSize, kTileSize});
        connections_ = &part("Connections", 1, {0, 0}, {kTileSize, kTileSize});
        special_ = &part("Special", 2, {0, 0}, {kTileSize * 0.8f, kTileSize * 0.8f});
        // Both arrays run N, E, S, W to match TileLook::open, whose index picks the bar to colour.
        // The N and S bars lie flat, the E and W bars stand upright.
        const Vec2 at[4] = {{0, kSideOffset}, {kSideOffset, 0}, {0, -kSideOffset}, {-kSideOffset, 0}};
        const Vec2 size[4] = {{0.22f, 0.07f}, {0.07f, 0.22f}, {0.22f, 0.07f}, {0.07f, 0.22f}};
        for (size_t i = 0; i < 4; ++i) sides_[i] = &part("Side" + std::to_string(i), 3, at[i], size[i]);
        background_->sprite = Load("tile_background");
        background_->color = kTileColour;
        for (SpriteRenderer* side : sides_) side->sprite = Load("tile_background");
    }

    void Redraw() {
        const EditorTile* tile = session_.Controller().editorLevelView.TileAt(cell_);
        // The grid may no longer have this cell until Rebuild replaces the views; the old picture
        // then stays.
        if (!tile) return;
        const TileLook look = LookOf(*tile);
        // A closed Standard tile equals the default TileLook, so without drawn_ a fresh empty cell
        // would count as already painted and keep its unset colours.
        if (drawn_ && look == last_) return;
        last_ = look;
        drawn_ = true;
        const auto& graphics = session_.Graphics();
        Object().GetComponent<Transform>()->SetLocalRotation(tile->DrawAngle());
        // A tile with no open side asks for no line sprite, and the empty sprite below clears
        // lines left from an earlier look.
        const auto lines = tile->OpenCount() > 0
                               ? graphics.GetConnectionsSpriteWithRotation(look.type, look.open, look.bridge)
                               : std::nullopt;
        connections_->sprite = lines ? Load(lines->name) : Sprite{};
        connections_->Object().GetComponent<Transform>()->SetLocalRotation(lines ? lines->angle : 0.0f);
        connections_->color =
            CarriesColour(look.type) ? graphics.GetTileColor(look.type, look.target) : kPlainLines;
        const auto second = graphics.GetSecondConnectionsSprite(look.type, look.bridge);
        under_->sprite = second ? Load(second->name) : Sprite{};
        under_->Object().GetComponent<Transform>()->SetLocalRotation(second ? second->angle : 0.0f);
        under_->color = kPlainLines;
        const std::string symbol = graphics.GetSpecialSprite(look.type);
        special_->sprite = symbol.empty() ? Sprite{} : Load(symbol);
        special_->color = graphics.GetTileColor(look.type, look.target);
        for (size_t i = 0; i < 4; ++i) sides_[i]->color = look.open[i] ? kSideOpen : kSideClosed;
    }

protected:
    void LateUpdate() override { Redraw(); }

private:
    Sprite Load(const std::string& name) const { return sprites_ ? sprites_(name) : Sprite{}; }

    EditorSession& session_;
    Point2D cell_;
    SpriteSource sprites_;
    SpriteRenderer* background_ = nullptr;
    SpriteRenderer* connections_ = nullptr;
    SpriteRenderer* under_ = nullptr;
    SpriteRenderer* special_ = nullptr;
    std::array<SpriteRenderer*, 4> sides_{};
    TileLook last_;
    bool drawn_ = false;
};

/// The editor scene's frame work: colour-number input, the generator's search, the tile views.
class EditorSession::EditorBehaviour : public Behaviour {
public:
    explicit EditorBehaviour(EditorSession& session) : session_(session) {}

protected:
    void Update() override {
        const double now = Scenes().Loop().Time().unscaledTime;
        // The pending input is handed over once and then zeroed, so one wheel move or key press is
        // not applied again on the next frame. Unscaled time is used, so a changed time scale does
        // not affect it.
        session_.controller_.UpdateColourNumber(now, session_.pendingWheel_, session_.pendingKey_);
        session_.pendingWheel_ = 0;
        session_.pendingKey_ = 0;
        if (session_.controller_.Generating())
            if (LevelGeneratorWrapper* generator = LevelGeneratorWrapper::Instance()) generator->Step();
        const Point2D size = session_.controller_.editorLevelView.size;
        // The size is compared after the input and the generator's step, so a change made by
        // either is rebuilt in the same frame. builtSize_ starts at 0 by 0, which makes the first
        // Update build the tiles.
        if (size != builtSize_) Rebuild(size);
        session_.FitCamera();
    }
    // The session outlives the scene, so pointers to the scene's objects are dropped here. From
    // then on Editing() is false, and clicks and screen point queries are refused.
    void OnDestroy() override {
        session_.camera_ = nullptr;
        session_.gridRoot_ = nullptr;
        session_.toolBar_ = nullptr;
        // The play scene holds its own copy; nothing keeps a record of a scene that is gone.
        session_.controller_.playRecord.reset();
    }

private:
    // Replaces all tile views. Cells are centred on the origin: with 6 columns, x = 0 lands at 0 -
    // 3 + 0.5 = -2.5 and x = 5 at 2.5. ClickAt reverses this mapping, so the two must change
    // together.
    void Rebuild(Point2D size) {
        for (SceneObject* view : views_) Scenes().Destroy(*view);
        views_.clear();
        builtSize_ = size;
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) {
                const float px = static_cast<float>(x) - static_cast<float>(size.x) * 0.5f + 0.5f;
                const float py = static_cast<float>(y) - static_cast<float>(size.y) * 0.5f + 0.5f;
                SceneObject& object =
                    Scenes().CreateObject("EditorTile" + std::to_string(x * size.y + y), session_.gridRoot_);
                object.AddComponent<Transform>(Vec2{px, py});
                object.AddComponent<EditorTileView>(session_, Point2D{x, y})
                    .Build(Scenes(), session_.services_.sprites);
                views_.push_back(&object);
            }
    }

    EditorSession& session_;
    Point2D builtSize_{0, 0};
    std::vector<SceneObject*> views_;
};

/// The play scene's link back to the editor: the back key, and the camera switched on.
class EditorSession::PlayBehaviour : public Behaviour {
public:
    // Shares ownership of the config because the gameplay settings get only a raw pointer to it.
    // The levels thus stay alive as long as this object, even after the session resets
    // playConfig_.
    PlayBehaviour(EditorSession& session, std::shared_ptr<LevelPacksConfig> config)
        : session_(session), config_(std::move(config)) {}

protected:
    void Start() override {
        if (auto* camera = Scenes().FindObjectOfType<GameplayCamera>()) camera->SetCameraEnabled(true);
        if (session_.services_.input)
            back_ = session_.services_.input->BackPressed().AddListener([this] { session_.BackToEditor(); });
    }
    void Update() override {
        // PlayWon() stays true over many frames; reported_ keeps the log to one line per play.
        if (!reported_ && session_.PlayWon()) {
            reported_ = true;
            Log::Info("[Editor] The drawing was won.");
        }
    }
    void OnDestroy() override {
        // The listener captures this object, so it must be disconnected before the object goes.
        back_.Disconnect();
        // The tile animations point at this scene's objects; none may run once they are gone.
        if (TweenEngine* tweens = ViewTweens::Current()) tweens->KillAll(false);
    }

private:
    EditorSession& session_;
    std::shared_ptr<LevelPacksConfig> config_;
    Connection back_;
    bool reported_ = false;
};

// The argument is moved into services_ first, so the later members read services_ and not the
// emptied parameter. This depends on services_ being declared before them in the class, as is
// controller_ before panel_.
EditorSession::EditorSession(EditorServices services)
    : services_(std::move(services)),
      controller_(LevelEditorSettings{services_.customLevelDir, services_.localTime, services_.gridSize}),
      graphics_(services_.tileSprites, services_.colors),
      panel_(controller_, EditorPanel::Hooks{[this] { StartPlay(); }, [this] { BackToEditor(); }}) {
    controller_.Start();
    panel_.Refresh();
}

EditorSession::~EditorSession() = default;

// Stores the scene manager that StartPlay and BackToEditor load through; until then both return
// without doing anything.
void EditorSession::Register(SceneManager& scenes) {
    scenes_ = &scenes;
    scenes.RegisterScene(kEditorSceneName, [this](SceneManager& manager) { BuildEditor(manager); });
    scenes.RegisterScene(kEditorPlaySceneName, [this](SceneManager& manager) { BuildPlay(manager); });
}

// Tiles are not made here but in EditorBehaviour's first Update, which needs gridRoot_ as their
// parent. The tool bar comes before FitCamera so that the first fit already uses its measures.
void EditorSession::BuildEditor(SceneManager& scenes) {
    playing_ = false;
    playConfig_.reset();
    SceneObject& cameraObject = scenes.CreateObject("EditorCamera");
    cameraObject.AddComponent<Transform>();
    camera_ = &cameraObject.AddComponent<Camera>();
    camera_->backgroundColor = Color{22, 26, 34, 255};
    gridRoot_ = &scenes.CreateObject("EditorGrid");
    gridRoot_->AddComponent<Transform>();
    scenes.CreateObject("LevelEditorController").AddComponent<EditorBehaviour>(*this);
    toolBar_ = &EditorToolBar::Build(scenes, *this, services_.look, services_.sprites);
    FitCamera();
    panel_.Refresh();
}

// Picks the larger of the heights needed for the rows and for the columns, each with one cell of
// margin. Without a tool bar, a 6 by 8 grid at aspect 0.5 needs 9 / 1.2 = 7.5 for its rows and 7 /
// 1 = 7 for its columns, so 7.5 wins. The middle is then 0.3, and the camera moves to (0.3 - 0.5)
// * 2 * 7.5 = -3, which shows the grid above the screen's middle.
void EditorSession::FitCamera() {
    if (!camera_) return;
    const Point2D size = controller_.editorLevelView.size;
    // The floors of 0.1 here and on the share keep the divisions below away from zero when the
    // view or the grid's band is very small.
    const float aspect = std::max(0.1f, camera_->Aspect());
    // The rows between the tool bar and the check, as shares of the screen's height.
    float top = 0.0f, bottom = kGridShare;
    if (toolBar_) {
        const float height = toolBar_->GridBottom() + EditorPanelLayout::kBelowGrid * toolBar_->Scale();
        if (height > 0) {
            top = toolBar_->GridTop() / height;
            bottom = toolBar_->GridBottom() / height;
        }
    }
    const float share = std::max(0.1f, bottom - top);
    const float ortho = std::max((static_cast<float>(size.y) + 1.0f) / (2.0f * share),
                                 (static_cast<float>(size.x) + 1.0f) / (2.0f * aspect));
    camera_->orthographicSize = ortho;
    // The grid's centre sits in the middle of its rows: the camera moves by the distance between
    // that row and the screen's middle.
    const float middle = (top + bottom) * 0.5f;
    camera_->Object().GetComponent<Transform>()->SetLocalPosition({0, (middle - 0.5f) * 2.0f * ortho});
}

// The panel fills the full width above and below the grid, so x plays no part. GridTop itself
// belongs to the grid, GridBottom to the panel. With no tool bar the whole screen counts as grid.
bool EditorSession::PanelAt(float, float y) const {
    if (!toolBar_) return false;
    return y < toolBar_->GridTop() || y >= toolBar_->GridBottom();
}

void EditorSession::BuildPlay(SceneManager& scenes) {
    // Works on a copy, so the session's own settings keep their values for the next play.
    GameplaySceneSettings settings = services_.play;
    settings.device = nullptr;
    settings.controller.levelPacksConfig = playConfig_.get();
    // StartPlay makes one pack with one level, so the level to play is at 0, 0.
    VoraApi::currentLevel = Tuple<int, int>(0, 0);
    BuildGameplayScene(scenes, settings);
    scenes.CreateObject("EditorPlay").AddComponent<PlayBehaviour>(*this, playConfig_);
}

// Does nothing without a record or before Register. The record is copied now because leaving the
// editor scene resets playRecord, and the config must be complete before the load, as BuildPlay
// takes its pointer.
void EditorSession::StartPlay() {
    if (!controller_.playRecord || !scenes_) return;
    LevelPacksData packs;
    packs.levelPacks.emplace_back();
    packs.levelPacks.back().title = "editor";
    packs.levelPacks.back().levels.push_back(std::make_shared<SerializedLevelModel>(*controller_.playRecord));
    playConfig_ = std::make_shared<LevelPacksConfig>();
    playConfig_->SetPacks(std::move(packs));
    playing_ = true;
    scenes_->LoadSceneAsync(kEditorPlaySceneName);
}

void EditorSession::BackToEditor() {
    if (!playing_ || !scenes_) return;
    // Cleared before the load is requested, so a second back press while the scene is still
    // loading returns early and does not end play twice.
    playing_ = false;
    controller_.EndPlay();
    scenes_->LoadSceneAsync(kEditorSceneName);
}

const SerializedLevelModel* EditorSession::PlayedRecord() const {
    if (!playing_ || !playConfig_) return nullptr;
    return dynamic_cast<const SerializedLevelModel*>(playConfig_->GetLevel(0, 0));
}

// The play scene loads asynchronously, so playing_ can be true before a controller or its model
// exists; that counts as not won.
bool EditorSession::PlayWon() const {
    if (!playing_ || !scenes_) return false;
    auto* controller = scenes_->FindObjectOfType<GameplayController>();
    return controller && controller->gameplayModel() && controller->gameplayModel()->gameplayWon();
}

// Returns true once the tile is found, whatever the click changed. The panel is refreshed
// afterwards because the edit may alter what it shows.
bool EditorSession::ClickTile(int id, EditorTilePart part, EditorMouseButton button) {
    if (!Editing()) return false;
    EditorTile* tile = controller_.editorLevelView.TileById(id);
    if (!tile) return false;
    if (part == EditorTilePart::Center)
        controller_.ClickCentre(*tile, button);
    else if (EditorTileConnection* side = tile->Side(SideOf(part)); side && side->Clicked)
        controller_.Edit([side] { side->Clicked(side->connection); });
    panel_.Refresh();
    return true;
}

// Turns the pixel into grid units and splits them into a cell and an offset from its centre. On a
// 6 by 8 grid, world (-2.1, 0.5) gives (0.9, 4.5): cell (0, 4), offset (0.4, 0), so side E.
bool EditorSession::ClickAt(float x, float y, EditorMouseButton button) {
    if (!camera_ || PanelAt(x, y)) return false;
    const Vec2 world = camera_->ScreenToWorldPoint({x, y});
    const Point2D size = controller_.editorLevelView.size;
    const float gx = world.x + static_cast<float>(size.x) * 0.5f;
    const float gy = world.y + static_cast<float>(size.y) * 0.5f;
    // Floor, not a plain cast: a cast would turn -0.3 into 0 and let a click left of the grid hit
    // column 0.
    const int cx = static_cast<int>(std::floor(gx));
    const int cy = static_cast<int>(std::floor(gy));
    EditorTile* tile = controller_.editorLevelView.TileAt({cx, cy});
    if (!tile) return false;
    const float fx = gx - static_cast<float>(cx) - 0.5f;
    const float fy = gy - static_cast<float>(cy) - 0.5f;
    EditorTilePart part = EditorTilePart::Center;
    if (std::fabs(fx) >= kCentreHalf || std::fabs(fy) >= kCentreHalf) {
        // The larger offset decides the side; on an exact diagonal N or S wins.
        if (std::fabs(fy) >= std::fabs(fx))
            part = fy > 0 ? EditorTilePart::N : EditorTilePart::S;
        else
            part = fx > 0 ? EditorTilePart::E : EditorTilePart::W;
    }
    return ClickTile(tile->id, part, button);
}

// The inverse of ClickAt: localX and localY are the cell's lower corner, so 0.5 leads to its
// centre and the side offset from there to the bar.
std::optional<FPoint> EditorSession::ScreenPointOf(int id, EditorTilePart part) const {
    if (!camera_) return std::nullopt;
    const EditorTile* tile = controller_.editorLevelView.TileById(id);
    if (!tile) return std::nullopt;
    const Point2D side = SideOf(part);
    const Vec2 world{tile->localX + 0.5f + kSideOffset * static_cast<float>(side.x),
                     tile->localY + 0.5f + kSideOffset * static_cast<float>(side.y)};
    return camera_->WorldToScreenPoint(world);
}

// Keeps the latest non-zero values until the next Update. They are not summed: a wheel of 1 and
// then 2 leaves 2, while a later zero erases nothing.
void EditorSession::ColourInput(float wheel, int key) {
    if (wheel != 0.0f) pendingWheel_ = wheel;
    if (key != 0) pendingKey_ = key;
}

// Single letters match in either case, the centre only in lower case, in both spellings.
std::optional<EditorTilePart> EditorSession::ParsePart(const std::string& text) {
    if (text == "center" || text == "centre") return EditorTilePart::Center;
    if (text == "n" || text == "N") return EditorTilePart::N;
    if (text == "e" || text == "E") return EditorTilePart::E;
    if (text == "s" || text == "S") return EditorTilePart::S;
    if (text == "w" || text == "W") return EditorTilePart::W;
    return std::nullopt;
}

// Matches lower case only; other text gives no button.
std::optional<EditorMouseButton> EditorSession::ParseButton(const std::string& text) {
    if (text == "left") return EditorMouseButton::Left;
    if (text == "right") return EditorMouseButton::Right;
    if (text == "middle") return EditorMouseButton::Middle;
    return std::nullopt;
}

}  // namespace vora
