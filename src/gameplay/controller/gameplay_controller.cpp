#include "gameplay/controller/gameplay_controller.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/runtime/scene_object.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/daily_level_id.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {

GameplayController::GameplayController(GameplayControllerSettings settings) : settings_(std::move(settings)) {
    // Left empty without preferences; the count getter and setter then fall back to
    // conflictedCountInMemory_.
    if (settings_.preferences) conflictedCount_.emplace(*settings_.preferences, kConflictedCountKey, 0);
}

GameplayController::~GameplayController() {
    if (playing_ == this) playing_ = nullptr;
}

int GameplayController::ConflictedCount() const {
    return conflictedCount_ ? conflictedCount_->Value() : conflictedCountInMemory_;
}

void GameplayController::SetConflictedCount(int value) {
    if (conflictedCount_)
        conflictedCount_->SetValue(value);
    else
        conflictedCountInMemory_ = value;
}

void GameplayController::Awake() {
    playing_ = this;
    hintsOnConnection_ = VoraApi::HintsActivated.AddListener([this] { OnTurnOnHints(); });
    hintsOffConnection_ = VoraApi::HintsDeactivated.AddListener([this] { OnTurnOffHints(); });
    hostScope_ = std::make_unique<GameplayViewHost::Scope>(static_cast<const IGameplayViewHost&>(*this));
    // The scene's colour provider was made before this host answered for the active skin.
    ColorConfigProvider::SelectActiveSkin();
    // The new scene's board is empty until its level is made.
    VoraApi::LevelShown(false);
}

namespace {

// "Level 1-9" for pack 1, level 9; "The puzzle of 2027-01-15"; "The level" without a pack level.
std::string LevelTitle(const Tuple<int, int>& level) {
    if (const auto date = DateOfDailyLevel(level)) return "The puzzle of " + date->ToIso();
    if (level.first() < 0 || level.second() < 0) return "The level";
    return "Level " + std::to_string(level.first() + 1) + "-" + std::to_string(level.second() + 1);
}

// The puzzle of the day of `date`, built by the seed search of its parameter set; none when the
// generator holds no sets or rejects every block.
std::unique_ptr<LevelModel> BuildDailyLevel(const DailyDate& date) {
    LevelGeneratorWrapper* wrapper = LevelGeneratorWrapper::Instance();
    if (!wrapper || wrapper->generatorParameters().empty()) return nullptr;
    LevelGenerator& generator = wrapper->levelGenerator();
    generator.parameters = wrapper->GetParameters(kDailyParametersID);
    generator.InitializeValidators();
    std::optional<DailyLevel> daily = GenerateDailyLevel(generator, date);
    if (!daily) return nullptr;
    Log::Info("[Gameplay] The puzzle of " + date.ToIso() + " is seed " + std::to_string(daily->seed) +
              " of parameter set " + std::to_string(daily->parametersID));
    return std::move(daily->level);
}

}  // namespace

void GameplayController::Start() {
    restarted_ = VoraApi::levelRestarted;
    VoraApi::levelRestarted = false;
    const Tuple<int, int> level = VoraApi::currentLevel;
    if (const std::optional<DailyDate> date = DateOfDailyLevel(level)) {
        // An ordinary level for the hints: paid for, not shown from the start.
        hintsEnabled = false;
        tutorialLevel_ = false;
        std::unique_ptr<LevelModel> daily = BuildDailyLevel(*date);
        if (daily) {
            InitializeWith(std::move(daily));
        } else {
            Log::Error("[Gameplay] " + LevelTitle(level) + " could not be built; a new level is generated.");
            RequestGeneratedLevel();
        }
        StartSequencer();
        return;
    }
    const bool packLevel = level.first() >= 0 && level.second() >= 0;
    const LevelConfig* config = nullptr;
    if (packLevel && settings_.levelPacksConfig) config = settings_.levelPacksConfig->GetLevel(level);

    std::unique_ptr<LevelModel> built;
    if (config) built = BuildCurrentLevel();
    // Only a tutorial entry shows its hint from the start: a pack level played from a generated
    // level (an empty slot, an entry that cannot be built) is an ordinary level, its hint paid for.
    if (packLevel) {
        hintsEnabled = config && config->isTutorial;
        tutorialLevel_ = hintsEnabled;
    }
    if (built) {
        InitializeWith(std::move(built));
    } else {
        if (packLevel)
            Log::Error("[Gameplay] " + LevelTitle(level) +
                       (config ? " could not be built" : " has no entry") + "; a new level is generated.");
        RequestGeneratedLevel();
    }
    StartSequencer();
}

void GameplayController::StartSequencer() {
    animationSequencer_ = AnimationSequencer::Instance();
    if (animationSequencer_)
        sequencerConnection_ =
            animationSequencer_->OnAllSequencesComplete.AddListener([this] { OnAllAnimationsCompleted(); });
}

void GameplayController::Update() {
    if (!generatorConnection_.Connected() || Scenes().Loop().Time().frameCount == searchStartFrame_) return;
    LevelGeneratorWrapper* generator = LevelGeneratorWrapper::Instance();
    if (!generator || !generator->Searching()) {
        StopWaitingForGenerator();
        ReportLevelUnavailable("the level search ended without a level");
        return;
    }
    generator->Step();
}

// The entry's dynamic type picks the way to build: a serialized record is turned into a model, a
// baked entry is regenerated from its seed and parameters. Another type, or an exception, gives
// null, which sends Start to the generator. Call it only with levelPacksConfig set, since it is
// used unchecked.
std::unique_ptr<LevelModel> GameplayController::BuildCurrentLevel() {
    const LevelConfig* config = settings_.levelPacksConfig->GetLevel(VoraApi::currentLevel);
    try {
        if (const auto* record = dynamic_cast<const SerializedLevelModel*>(config))
            return LevelFactory::CreateLevelModel(*record);
        if (const auto* baked = dynamic_cast<const BakedLevelConfig*>(config))
            return LevelGeneratorWrapper::GeneratePrebakedLevel(baked->seed, baked->parametersID);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Gameplay] ") + e.what());
    }
    return nullptr;
}

void GameplayController::RequestGeneratedLevel() {
    generatorConnection_ = LevelGeneratorWrapper::LevelGenerationComplete.AddListener(
        [this](std::unique_ptr<LevelModel>& levelModel, int32_t) { OnGenerationComplete(levelModel); });
    generatorFailedConnection_ =
        LevelGeneratorWrapper::GenerationFailed.AddListener([this](const std::string& reason) {
            StopWaitingForGenerator();
            ReportLevelUnavailable("no level can be generated: " + reason);
        });
    generating_.emplace();
    // The search tries its first seed now and one more each later frame (Update).
    searchStartFrame_ = Scenes().Loop().Time().frameCount;
    const int32_t levelNumber = Random::Range(0, std::numeric_limits<int32_t>::max());
    try {
        LevelGeneratorWrapper::GenerateAnyLevel(levelNumber, 0);
    } catch (const std::exception& e) {
        StopWaitingForGenerator();
        ReportLevelUnavailable(std::string("no level can be generated: ") + e.what());
    }
}

void GameplayController::OnGenerationComplete(std::unique_ptr<LevelModel>& levelModel) {
    if (!levelModel) return;
    StopWaitingForGenerator();
    InitializeWith(std::move(levelModel));
}

void GameplayController::StopWaitingForGenerator() {
    generatorConnection_.Disconnect();
    generatorFailedConnection_.Disconnect();
    generating_.reset();
}

void GameplayController::ReportLevelUnavailable(const std::string& reason) {
    const std::string message = LevelTitle(VoraApi::currentLevel) + " cannot be played: " + reason;
    Log::Error("[Gameplay] " + message);
    if (settings_.levelUnavailable) settings_.levelUnavailable(message);
}

void GameplayController::Initialize(std::unique_ptr<LevelModel> levelModel) {
    if (GameplayController* controller = Instance()) controller->InitializeWith(std::move(levelModel));
}

void GameplayController::InitializeWith(std::unique_ptr<LevelModel> levelModel) {
    if (!levelModel || gameplayInitialized_) return;
    levelModel_ = std::move(levelModel);
    gameplayModel_ = std::make_unique<GameplayModel>(levelModel_.get());
    moveConnection_ = gameplayModel_->MoveCompleted.AddListener(
        [this](const GameplayTileData& data) { OnMoveCompleted(data); });
    pointsConnection_ = gameplayModel_->PointsChanged.AddListener([this] { OnPointsChanged(); });
    lockConnection_ = gameplayModel_->LockChanged.AddListener([this](int32_t id) {
        if (levelView_) levelView_->ShowLock(id, gameplayModel_->IsLocked(id));
        StoreLocks();
    });
    gameplayModel_->Initialize();
    gameplayInitialized_ = true;

    levelView_ = settings_.createLevelView ? settings_.createLevelView(Scenes(), *levelModel_)
                                           : CreateSceneLevelView(Scenes(), *levelModel_);
    if (!levelView_) return;
    viewSubscriptions_[0] =
        levelView_->TileViewInputOccured.AddListener([this](int id) { OnTileViewInputOccured(id); });
    viewSubscriptions_[1] = levelView_->Conflicted.AddListener([this] { OnConflictedOccurence(); });
    viewSubscriptions_[2] = levelView_->ConflictEnded.AddListener([this] { OnConflictedEnd(); });
    viewSubscriptions_[3] = levelView_->TileTurnBackOccured.AddListener([this](int id) { TurnBack(id); });
    viewSubscriptions_[4] = levelView_->TileLockOccured.AddListener([this](int id) { ToggleLock(id); });
    levelView_->Initialize(*levelModel_);
    RestoreStoredLocks();
    VoraApi::LevelShown(true);
}

void GameplayController::OnTileViewInputOccured(int id) {
    if (gameplayModel_) gameplayModel_->HandlePlayerInput(id);
}

bool GameplayController::TurnBack(int id) {
    return gameplayModel_ && gameplayModel_->HandlePlayerInput(id, TurnDirection::Anticlockwise);
}

bool GameplayController::ToggleLock(int id) {
    return gameplayModel_ && gameplayModel_->ToggleLock(id);
}

bool GameplayController::Undo() {
    return gameplayModel_ && gameplayModel_->Undo();
}

bool GameplayController::Redo() {
    return gameplayModel_ && gameplayModel_->Redo();
}

std::string GameplayController::LocksPrefix() {
    const Tuple<int, int> level = VoraApi::currentLevel;
    return std::to_string(level.first()) + "-" + std::to_string(level.second()) + ":";
}

void GameplayController::StoreLocks() {
    if (!settings_.preferences || !gameplayModel_) return;
    // A won level is over: its locks go with it.
    if (gameplayModel_->gameplayWon() || gameplayModel_->lockedTiles().empty()) {
        settings_.preferences->DeleteKey(kLocksKey);
        return;
    }
    std::string value = LocksPrefix();
    for (int32_t id : gameplayModel_->lockedTiles()) {
        if (value.back() != ':') value += ",";
        value += std::to_string(id);
    }
    settings_.preferences->SetString(kLocksKey, value);
}

void GameplayController::RestoreStoredLocks() {
    if (!settings_.preferences || !gameplayModel_) return;
    const std::string stored = settings_.preferences->GetString(kLocksKey, "");
    const std::string prefix = LocksPrefix();
    // Another level's locks, or a restart of this one: the level starts without locks.
    if (restarted_ || stored.rfind(prefix, 0) != 0) {
        if (!stored.empty()) settings_.preferences->DeleteKey(kLocksKey);
        return;
    }
    std::set<int32_t> ids;
    size_t at = prefix.size();
    while (at < stored.size()) {
        const size_t end = std::min(stored.find(',', at), stored.size());
        const std::string part = stored.substr(at, end - at);
        // A damaged entry loses its locks only, never the level.
        char* last = nullptr;
        // strtoll: a 32-bit long (the browser's) would clamp a too large id into the valid range.
        const long long id = std::strtoll(part.c_str(), &last, 10);
        if (part.empty() || *last != '\0' || id < 0 || id > std::numeric_limits<int32_t>::max()) {
            Log::Warning("[Gameplay] The stored locks are damaged and were dropped.");
            settings_.preferences->DeleteKey(kLocksKey);
            return;
        }
        ids.insert(static_cast<int32_t>(id));
        at = end + 1;
    }
    gameplayModel_->RestoreLocks(ids);
}

void GameplayController::OnMoveCompleted(const GameplayTileData& data) {
    if (gameplayModel_->gameplayWon()) StoreLocks();
    // The framework hears of the solved level at once, so that its completion is stored before the
    // win animation and nothing is sold for it while the animation runs; the win itself is reported
    // when the animations end. No move follows a winning one, so its stars are the win's.
    if (gameplayModel_->gameplayWon()) {
        const auto& points = gameplayModel_->Points();
        VoraApi::LevelSolved(points ? points->first : 0, points ? points->second : 0);
    }
    if (!levelView_) return;
    levelView_->PreparePlayerMoveAnimation(data);
    if (gameplayModel_->gameplayWon())
        levelView_->AddWinAnimation(gameplayModel_->GetSourceToDestinationData());
    levelView_->AnimatePlayerMove();
}

void GameplayController::OnPointsChanged() {
    // The routine reads the points when it resumes, so each change reports the count of that frame.
    // A change before the model is initialised is the level's starting count; later ones are the
    // player's moves, which the framework also hears of as the player's own.
    const bool byPlayer = gameplayInitialized_;
    StartRoutine([](GameplayController* controller, bool byPlayer) -> Routine {
        co_await NextFrame();
        if (!controller->gameplayModel_) co_return;
        const auto& points = controller->gameplayModel_->Points();
        if (!points) co_return;
        if (byPlayer)
            VoraApi::PlayerStarsChanged(points->first, points->second);
        else
            VoraApi::StarsChanged(points->first, points->second);
    }(this, byPlayer));
}

void GameplayController::OnAllAnimationsCompleted() {
    // Later sequences (hints) end too; the win is reported once.
    if (!gameplayModel_ || !gameplayModel_->gameplayWon() || winReported_) return;
    winReported_ = true;
    const auto& points = gameplayModel_->Points();
    VoraApi::GameplayWon(points ? points->first : 0, points ? points->second : 0, kResultDelay);
}

void GameplayController::OnTurnOnHints() {
    hintsEnabled = true;
    if (levelView_) levelView_->AnimateHints();
}

void GameplayController::OnTurnOffHints() {
    // A tutorial level's hint is part of the level: a paid hint switched off as the level loads
    // (it belonged to the level before) leaves it on.
    if (tutorialLevel_) return;
    hintsEnabled = false;
    if (levelView_) levelView_->DisableHints();
}

void GameplayController::OnConflictedOccurence() {
    PuzzleSounds::Current().ToggleConflictSound(true);
    // Counts a conflict once, however often the view reports it before it ends. With a limit of 2,
    // the counts 0 and 1 show the text and become 1 and 2; the third conflict only plays the
    // sound.
    if (ConflictedCount() < kConflictedTutorialCount && !conflict_) {
        if (settings_.tutorialText) settings_.tutorialText->Show();
        SetConflictedCount(ConflictedCount() + 1);
    }
    conflict_ = true;
}

void GameplayController::OnConflictedEnd() {
    PuzzleSounds::Current().ToggleConflictSound(false);
    conflict_ = false;
    if (settings_.tutorialText) settings_.tutorialText->Hide();
}

void GameplayController::OnDestroy() {
    if (playing_ == this) playing_ = nullptr;
    for (Connection& subscription : viewSubscriptions_) subscription.Disconnect();
    moveConnection_.Disconnect();
    pointsConnection_.Disconnect();
    lockConnection_.Disconnect();
    if (generatorConnection_.Connected()) {
        // The search was this scene's: it must not run on into the next one, whose level may be
        // regenerated with the same generator.
        if (LevelGeneratorWrapper* generator = LevelGeneratorWrapper::Instance()) generator->StopSearch();
        StopWaitingForGenerator();
    }
    sequencerConnection_.Disconnect();
    hintsOnConnection_.Disconnect();
    hintsOffConnection_.Disconnect();
    hostScope_.reset();
    levelView_.reset();
}

Rect GameplayController::SafeArea() const {
    // VoraApi keeps the area with its origin at the lower left; the views want it from the top.
    const Rect2D area = VoraApi::SafeArea();
    Engine* engine = Engine::Current();
    const float screenHeight = engine ? static_cast<float>(engine->GetScreen().Height()) : area.YMax();
    // Turns the upper edge into a distance from the top: on a screen 1920 high, an area with y 100
    // and height 1700 ends at 1800, so its top is 120. Without an engine the area's own upper edge
    // stands for the screen height, which gives 0. The casts drop fractions.
    return Rect{static_cast<int>(area.x), static_cast<int>(screenHeight - area.YMax()),
                static_cast<int>(area.width), static_cast<int>(area.height)};
}

bool GameplayController::ReducedMotion() const {
    return VoraApi::ReducedMotion();
}

std::string GameplayController::CurrentSkin() const {
    // The first entry of the list is the skin in use; an empty list means "default".
    return VoraApi::currentSkin.empty() ? std::string("default") : VoraApi::currentSkin.front();
}

}  // namespace vora
