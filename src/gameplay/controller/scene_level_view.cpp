/*
 * Adapts the scene's LevelView to IGameplayLevelView, so the controller depends on the interface
 * alone. Calls go down to the view while it is not destroyed, and the view's events are dispatched
 * again as the adapter's own. CreateSceneLevelView gets the view from the current factory and
 * wraps it, or logs an error and returns null.
 */
#include "engine/core/log.hpp"
#include "gameplay/controller/igameplay_level_view.hpp"
#include "gameplay/views/level_view_factory.hpp"

namespace vora {

namespace {

// Forwards to a LevelView of the scene; the controller that owns this dies with the same scene.
class SceneLevelView final : public IGameplayLevelView {
public:
    // The listeners capture this, so the adapter must stay at one address while they are
    // connected.
    explicit SceneLevelView(LevelView& view) : view_(&view) {
        subscriptions_[0] =
            view.TileViewInputOccured.AddListener([this](int id) { TileViewInputOccured.Dispatch(id); });
        subscriptions_[1] = view.Conflicted.AddListener([this] { Conflicted.Dispatch(); });
        subscriptions_[2] = view.ConflictEnded.AddListener([this] { ConflictEnded.Dispatch(); });
        subscriptions_[3] =
            view.TileTurnBackOccured.AddListener([this](int id) { TileTurnBackOccured.Dispatch(id); });
        subscriptions_[4] =
            view.TileLockOccured.AddListener([this](int id) { TileLockOccured.Dispatch(id); });
    }

    void Initialize(LevelModel& levelModel) override {
        if (View()) view_->Initialize(levelModel);
    }
    void PreparePlayerMoveAnimation(const GameplayTileData& data) override {
        if (View()) view_->PreparePlayerMoveAnimation(data);
    }
    void AddWinAnimation(const GameplayTileData& winData) override {
        if (View()) view_->AddWinAnimation(winData);
    }
    void AnimatePlayerMove() override {
        if (View()) view_->AnimatePlayerMove();
    }
    void AnimateHints() override {
        if (View()) view_->AnimateHints();
    }
    void DisableHints() override {
        if (View()) view_->DisableHints();
    }
    void ShowLock(int id, bool locked) override {
        if (View()) view_->ShowLock(id, locked);
    }

private:
    // Checked again on every call, because the view can be destroyed while the adapter still holds
    // its pointer; a forwarded call then does nothing.
    LevelView* View() const { return view_ && !view_->IsDestroyed() ? view_ : nullptr; }

    LevelView* view_;
    Connection subscriptions_[5];
};

}  // namespace

std::unique_ptr<IGameplayLevelView> CreateSceneLevelView(SceneManager&, const LevelModel& levelModel) {
    LevelViewFactory* factory = LevelViewFactory::Instance();
    LevelView* view = factory ? factory->CreateLevelView(levelModel) : nullptr;
    // Covers both a missing factory and a factory that made no view, so callers must be ready for
    // null.
    if (!view) {
        Log::Error("[Gameplay] The level view could not be created.");
        return nullptr;
    }
    return std::make_unique<SceneLevelView>(*view);
}

}  // namespace vora
