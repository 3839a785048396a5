#pragma once
// The coordinator of the "Gameplay" scene, one per loaded level: builds the current level from its
// entry (a record, or a baked seed regenerated), routes touched tiles to the puzzle model and
// moves back to the level view, and reports stars and the win through VoraApi. Without a usable
// entry it asks for a generated level and steps the seed search once a frame until the level
// arrives; when nothing can be generated it says so through `levelUnavailable`, never leaving an
// empty board to play.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/preferences_store.hpp"
#include "framework/persistence/int_pp.hpp"
#include "framework/utils/pending_work.hpp"
#include "framework/utils/singleton.hpp"
#include "gameplay/controller/gameplay_tutorial_text.hpp"
#include "gameplay/controller/igameplay_level_view.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "puzzle/gameplay_model.hpp"
#include "ui/utils/animation_sequencer.hpp"

namespace vora {

/// What the controller is given by the scene that holds it.
struct GameplayControllerSettings {
    using LevelViewMaker =
        std::function<std::unique_ptr<IGameplayLevelView>(SceneManager&, const LevelModel&)>;

    /// Gives the entry of a (pack, level) pair.
    const LevelPacksConfig* levelPacksConfig = nullptr;
    /// Where the conflict explanation count is kept; none keeps it for the run only.
    PreferencesStore* preferences = nullptr;
    /// Makes the level view; empty: the scene's level view factory.
    LevelViewMaker createLevelView;
    /// The conflict explanation; the game places it in the gameplay tab, above the board.
    GameplayTutorialText* tutorialText = nullptr;
    /// Told, with the reason, when the level can be neither built nor generated (no parameter set
    /// is loaded, or every seed tried was rejected); the game shows its asset error screen.
    /// Empty: the reason is only logged.
    std::function<void(const std::string& reason)> levelUnavailable;
};

/// Plays one level in the gameplay scene.
class GameplayController : public Singleton<GameplayController>, private IGameplayViewHost {
public:
    static constexpr int kConflictedTutorialCount = 2;
    static constexpr const char* kConflictedCountKey = "CONFLICTED_COUNT";
    /// The locks of the level in progress ("pack-level:id,id"), kept over a relaunch.
    static constexpr const char* kLocksKey = "Gameplay.Locks";
    /// Seconds from the win to the result window.
    static constexpr float kResultDelay = 0.75f;

    explicit GameplayController(GameplayControllerSettings settings = {});
    ~GameplayController() override;

    /// Whether the level view shows the hint animation.
    bool hintsEnabled = true;

    /// The controller of the gameplay scene that is awake now, none between scenes. Unlike
    /// Instance() it never makes one.
    static GameplayController* Playing() { return playing_; }

    /// Takes the level, wraps it in a puzzle model, wires both and builds the level view.
    static void Initialize(std::unique_ptr<LevelModel> levelModel);

    GameplayModel* gameplayModel() const { return gameplayModel_.get(); }
    LevelModel* levelModel() const { return levelModel_.get(); }
    IGameplayLevelView* levelView() const { return levelView_.get(); }
    bool gameplayInitialized() const { return gameplayInitialized_; }
    bool generatorCallbackAttached() const { return generatorConnection_.Connected(); }
    bool conflict() const { return conflict_; }
    /// A tutorial entry of a pack: its hint shows from the start and its counter is hidden.
    bool tutorialLevel() const { return tutorialLevel_; }

    /// The player's tools, each false when the level takes nothing (none loaded, a locked tile, a
    /// won level, nothing to undo or redo). None changes the record, the stars or the rewards.
    bool TurnBack(int id);
    bool ToggleLock(int id);
    bool Undo();
    bool Redo();
    int ConflictedCount() const;

protected:
    void Awake() override;
    void Start() override;
    /// Steps the seed search once a frame while a generated level is on its way.
    void Update() override;
    void OnDestroy() override;

private:
    // IGameplayViewHost: what the level view reads of the game.
    Rect SafeArea() const override;
    std::string CurrentSkin() const override;
    bool HintsEnabled() const override { return hintsEnabled; }
    bool ReducedMotion() const override;

    /// The level of the current entry; none without a usable entry.
    std::unique_ptr<LevelModel> BuildCurrentLevel();
    void RequestGeneratedLevel();
    void OnGenerationComplete(std::unique_ptr<LevelModel>& levelModel);
    void StopWaitingForGenerator();
    void ReportLevelUnavailable(const std::string& reason);
    void InitializeWith(std::unique_ptr<LevelModel> levelModel);
    /// Listens for the end of the level's animations.
    void StartSequencer();
    void OnTileViewInputOccured(int id);
    void OnMoveCompleted(const GameplayTileData& data);
    void OnPointsChanged();
    void OnAllAnimationsCompleted();
    void OnTurnOnHints();
    void OnTurnOffHints();
    void OnConflictedOccurence();
    void OnConflictedEnd();
    void SetConflictedCount(int value);
    /// The stored locks' prefix of the current level ("0-20:").
    static std::string LocksPrefix();
    void StoreLocks();
    void RestoreStoredLocks();

    static inline GameplayController* playing_ = nullptr;
    GameplayControllerSettings settings_;
    std::unique_ptr<LevelModel> levelModel_;
    std::unique_ptr<GameplayModel> gameplayModel_;
    std::unique_ptr<IGameplayLevelView> levelView_;
    std::optional<IntPP> conflictedCount_;
    int conflictedCountInMemory_ = 0;
    bool gameplayInitialized_ = false;
    bool conflict_ = false;
    bool winReported_ = false;
    /// This scene plays the level again after a restart: the stored locks are dropped.
    bool restarted_ = false;
    /// The level shows its hint by itself; switching hints off leaves it.
    bool tutorialLevel_ = false;
    AnimationSequencer* animationSequencer_ = nullptr;

    Connection moveConnection_;
    Connection pointsConnection_;
    Connection lockConnection_;
    Connection generatorConnection_;
    Connection generatorFailedConnection_;
    /// The frame the search started in: its first seed was tried there.
    int64_t searchStartFrame_ = -1;
    /// Keeps scripted waits ("wait-idle") waiting while the level is on its way.
    std::optional<PendingWork::Scope> generating_;
    Connection hintsOnConnection_;
    Connection hintsOffConnection_;
    Connection sequencerConnection_;
    Connection viewSubscriptions_[5];
    std::unique_ptr<GameplayViewHost::Scope> hostScope_;
};

}  // namespace vora
