/*
 * Turns the puzzle model's tile values into tile views and trees of animation sequences.
 * Initialize must come first: it sets the model, the colours and the id-to-view map the other
 * methods look up. PreparePlayerMoveAnimation builds a move into rootSequence, AddWinAnimation may
 * append to it, and AnimatePlayerMove runs it. Building has effects of its own: it sets energized
 * flags, the layers' visited marks, the hint tile and the conflict flags, and can dispatch
 * ConflictEnded or play the win sound before anything moves.
 */
#include "gameplay/views/level_view.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/gameplay_view_host.hpp"
#include "gameplay/views/multicolor_tile_view.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "gameplay/views/tile_animations.hpp"
#include "gameplay/views/tile_view_factory.hpp"

namespace vora {
namespace {

/// A one-leaf sequence on a tile, so groups can hold animations of many tiles.
std::shared_ptr<AnimationSequence> On(TileView* view, std::shared_ptr<IAnimation> animation) {
    auto sequence = std::make_shared<AnimationSequence>(view);
    sequence->Add(std::move(animation));
    return sequence;
}

// A plain tile has one flag, so a request for its second layer is dropped instead of overwriting
// the first.
void SetLayerEnergized(TileView& view, bool layer2, bool value) {
    if (auto* multi = dynamic_cast<MulticolorTileView*>(&view))
        multi->SetLayerEnergized(layer2, value);
    else if (!layer2)
        view.energized(value);
}

/// Which of a tile's layers a step of the energize pass belongs to.
std::size_t ChooseLayer(const std::vector<ConnectionLayer>& layers) {
    // The caller marks the returned layer, so a tile that comes up twice in a pass gets its other
    // layer the second time. With both unmarked, a layer at distance -1 yields to the other, else
    // the nearer goes first: distances 3 and 5 give index 0, 5 and 3 give 1, and a tie gives 1.
    if (layers.size() < 2) return 0;
    const ConnectionLayer& l1 = layers[0];
    const ConnectionLayer& l2 = layers[1];
    if (l1.recursivelyChecked != l2.recursivelyChecked) return l1.recursivelyChecked ? 1 : 0;
    if (l1.distance == -1) return 1;
    if (l2.distance == -1) return 0;
    if (!l1.recursivelyChecked) return l1.distance >= l2.distance ? 1 : 0;
    return 0;
}

}  // namespace

void LevelView::Awake() {
    transform = Object().GetComponent<Transform>();
}

// Looked up on first use; the result may be null, so callers test it, and a failed lookup is tried
// again on the next call.
AnimationSequencer* LevelView::Sequencer() {
    if (!sequencer) sequencer = AnimationSequencer::Instance();
    return sequencer;
}

// Null stands for an unknown id or a tile whose view was not created; callers skip such tiles.
TileView* LevelView::ViewOf(int id) const {
    auto it = tiles.find(id);
    return it == tiles.end() ? nullptr : it->second;
}

void LevelView::Initialize(LevelModel& model) {
    levelModel = &model;
    // Awake may have found no transform or not have run yet, and the factory call below
    // dereferences it.
    if (!transform) transform = Object().GetComponent<Transform>();
    if (!transform) transform = &Object().AddComponent<Transform>();
    colorConfig = &ColorConfigProvider::GetColorConfig();
    TileViewFactory* factory = TileViewFactory::Instance();
    model.ForEachTile([&](TileModel& tile) {
        TileView* view = factory ? factory->CreateTileView(tile, *transform, model) : nullptr;
        if (!view) return;
        // Tile events are passed on as the level's own with the tile id; only the conflict event
        // goes through OnTileConflicted, which cuts it to one per episode.
        subscriptions_.push_back(
            view->InputOccured.AddListener([this](int id) { TileViewInputOccured.Dispatch(id); }));
        subscriptions_.push_back(
            view->TurnBackOccured.AddListener([this](int id) { TileTurnBackOccured.Dispatch(id); }));
        subscriptions_.push_back(
            view->LockOccured.AddListener([this](int id) { TileLockOccured.Dispatch(id); }));
        subscriptions_.push_back(view->Conflicted.AddListener([this] { OnTileConflicted(); }));
        tiles[tile.id] = view;
    });

    model.ForEachTile([&](TileModel& tile) {
        TileView* view = ViewOf(tile.id);
        const auto& layers = tile.rotatedConnectionLayers();
        if (!view || layers.empty()) return;
        // At most two layers are shown, and a view that is not multicolour stops after the first.
        for (std::size_t i = 0; i < layers.size() && i < 2; ++i) {
            const bool layer2 = i == 1;
            auto* multi = dynamic_cast<MulticolorTileView*>(view);
            if (layer2 && !multi) break;
            const int value = layers[i].value;
            // The flag has to be set before Energize, because the multicolour view ignores that
            // call for a layer whose flag is off. Any nonzero value counts as lit here, a conflict
            // included.
            SetLayerEnergized(*view, layer2, value != 0);
            if (value != 0) {
                const Color color = colorConfig->OnColor(value);  // transparent black for a conflict
                multi ? multi->Energize(color, false, layer2) : view->Energize(color, false);
            } else {
                multi ? multi->Deenergize(colorConfig->foregroundOffColor, true, layer2)
                      : view->Deenergize(colorConfig->foregroundOffColor, true);
            }
        }
    });
    if (GameplayViewHost::Current().HintsEnabled()) AnimateHints();
    // The scan is built only when there is a sequencer; it picks up conflicts already present in
    // the starting position.
    if (AnimationSequencer* s = Sequencer()) s->RunSequence(EnergizeConflicted());
}

void LevelView::PreparePlayerMoveAnimation(const GameplayTileData& data, const GameplayTileData* winData) {
    // A fresh root replaces the former move even when the data is empty, so AnimatePlayerMove
    // cannot replay an old one.
    rootSequence = std::make_shared<AnimationSequence>(false);
    if (!levelModel || data.tiles.empty() || data.tiles[0].empty()) return;
    TileModel* touched = data.tiles[0][0];
    TileView* touchedView = ViewOf(touched->id);

    auto groupA = std::make_shared<AnimationSequence>(true);
    auto deenergize = std::make_shared<AnimationSequence>(true);
    // The angle is the model's rotation count at 90 degrees per quarter, negated: a count of 3
    // gives -270.
    if (touchedView)
        groupA->Add(On(touchedView,
                       std::make_shared<RotationAnimation>(-90.0f * static_cast<float>(touched->rotation))));
    // Added while still empty: the pass below fills this same sequence, so layers go dark
    // alongside the turn while the lit ones wait for groupB.
    groupA->Add(deenergize);
    auto energize = EnergizePass(data, deenergize.get(), false);

    auto groupB = std::make_shared<AnimationSequence>(true);
    groupB->Add(energize).Add(EnergizeConflicted());

    rootSequence->Add(groupA);
    // The hint tile is chosen now, from the model as it stands, but its pulse takes its place
    // between the turn and the energizing.
    if (GameplayViewHost::Current().HintsEnabled()) rootSequence->Add(PrepareHintAnimation());
    rootSequence->Add(groupB);
    if (winData) AddWinAnimation(*winData);
}

void LevelView::AddWinAnimation(const GameplayTileData& winData) {
    // Without a prepared move the win gets a root of its own; otherwise it follows what the root
    // already holds.
    if (!rootSequence) rootSequence = std::make_shared<AnimationSequence>(false);
    rootSequence->Add(AnimateWin(winData));
}

void LevelView::ShowLock(int id, bool locked) {
    if (TileView* view = ViewOf(id)) view->SetLocked(locked);
}

void LevelView::AnimatePlayerMove() {
    if (AnimationSequencer* s = Sequencer()) s->RunSequence(rootSequence);
}

std::shared_ptr<AnimationSequence> LevelView::AnimateWin(const GameplayTileData& winData) {
    // Passing no de-energize group makes the pass leave unlit layers alone.
    auto sequence = EnergizePass(winData, nullptr, true);
    PuzzleSounds::Current().PlayWinSound();
    return sequence;
}

std::shared_ptr<AnimationSequence> LevelView::EnergizePass(const GameplayTileData& data,
                                                           AnimationSequence* deenergizeGroup, bool win) {
    auto sequence = std::make_shared<AnimationSequence>(false);
    if (!levelModel) return sequence;
    // Marks left by an earlier pass would make ChooseLayer start with the wrong layer.
    levelModel->ClearRecursiveCheck(true);
    const Color offColor = colorConfig ? colorConfig->foregroundOffColor : Color::White();
    // Under reduced motion the win does not travel from the sources: every tile flashes at once.
    const bool oneWave = win && GameplayViewHost::Current().ReducedMotion();
    std::shared_ptr<AnimationSequence> group;
    for (const auto& step : data.tiles) {
        // Normally each step gets its own group, so the steps follow one another. With oneWave the
        // first group takes the tiles of all steps: three steps make three groups, or a single one
        // under reduced motion.
        if (!oneWave || !group) {
            group = std::make_shared<AnimationSequence>(true);
            sequence->Add(group);
        }
        for (TileModel* tile : step) {
            if (!tile) continue;
            auto& layers = tile->rotatedConnectionLayers();
            TileView* view = ViewOf(tile->id);
            if (layers.empty() || !view) continue;
            const std::size_t chosen = ChooseLayer(layers);
            // Marked even if neither branch below adds an animation, so a second visit moves on to
            // the other layer.
            layers[chosen].recursivelyChecked = true;
            const bool layer2 = chosen == 1;
            const int value = layers[chosen].value;
            // Unlit layers of all steps share the group passed in, so they fade together and not
            // step by step. A negative value matches neither branch.
            if (value == 0 && deenergizeGroup) {
                SetLayerEnergized(*view, layer2, false);
                deenergizeGroup->Add(On(view, std::make_shared<DeenergizeAnimation>(offColor, layer2)));
            } else if (value >= 1) {
                // Set while building, since the multicolour view's Energize checks the flag when
                // the animation runs later.
                SetLayerEnergized(*view, layer2, true);
                if (win)
                    group->Add(On(view, std::make_shared<WinAnimation>(Color::White(), layer2)));
                else
                    group->Add(
                        On(view, std::make_shared<EnergizeAnimation>(colorConfig->OnColor(value), layer2)));
            }
        }
    }
    return sequence;
}

// Reads the model and updates the conflict flags while building; the returned sequence carries the
// pulse changes for later.
std::shared_ptr<AnimationSequence> LevelView::EnergizeConflicted() {
    auto scan = std::make_shared<AnimationSequence>(true);
    conflict = false;
    if (levelModel) {
        levelModel->ForEachTile([&](TileModel& tile) {
            TileView* view = ViewOf(tile.id);
            if (!view) return;
            auto group = std::make_shared<AnimationSequence>(view, true);
            const auto& layers = tile.rotatedConnectionLayers();
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const bool layer2 = i == 1;
                if (layers[i].value == kConflicted) {
                    group->Add(std::make_shared<EnergizeConflictedAnimation>(colorConfig->conflictedColors,
                                                                             true, layer2));
                    conflict = true;
                } else {
                    group->Add(std::make_shared<EnergizeConflictedAnimation>(std::nullopt, false, layer2));
                }
            }
            scan->Add(group);
        });
    }
    // Compares with the scan before, so ConflictEnded fires once: scans finding conflict,
    // conflict, none, none dispatch it at the third only. Clearing reportConflict lets the next
    // episode be reported.
    if (conflict) {
        previousConflict = true;
    } else if (previousConflict) {
        reportConflict = false;
        ConflictEnded.Dispatch();
        previousConflict = false;
    }
    return scan;
}

// Several tiles may report the same conflict; only the first report passes until the scan that
// ends the episode clears reportConflict.
void LevelView::OnTileConflicted() {
    if (!reportConflict) Conflicted.Dispatch();
    reportConflict = true;
}

// hintTile is updated here, before the pulse runs, so a returned sequence has to be run: the next
// call takes the tile as already pulsing and returns null.
std::shared_ptr<AnimationSequence> LevelView::PrepareHintAnimation() {
    if (!levelModel) return nullptr;
    TileView* target = nullptr;
    for (int32_t id : levelModel->tileIDOrder()) {
        TileModel* tile = levelModel->GetTileById(id);
        if (!tile) {
            Log::Error("That should have never happened!");
            continue;
        }
        if (!tile->IsProperlyRotated()) {
            target = ViewOf(id);
            break;
        }
    }
    // Also taken when no tile is left to turn: target is then null and the old pulse stops.
    if (hintTile && hintTile != target) {
        hintTile->DeanimateHint();
        hintTile = nullptr;
    }
    if (!target || hintTile == target) return nullptr;
    hintTile = target;
    auto sequence = std::make_shared<AnimationSequence>(target);
    sequence->Add(std::make_shared<HintAnimation>());
    return sequence;
}

void LevelView::AnimateHints() {
    if (auto sequence = PrepareHintAnimation())
        if (AnimationSequencer* s = Sequencer()) s->RunSequence(std::move(sequence));
}

// Clearing hintTile lets a later hint start on the same tile, which PrepareHintAnimation would
// otherwise skip.
void LevelView::DisableHints() {
    if (hintTile) hintTile->DeanimateHint();
    hintTile = nullptr;
}

}  // namespace vora
