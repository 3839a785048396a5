/*
 * Builds one puzzle candidate per seed. Generate draws the dimensions and counts, grows each
 * source's path to its end by mutual recursion, adds stars, validates the solved layout and only
 * then turns the tiles. While paths grow, a layer's value carries the path's colour; those values
 * are cleared outside sources before validation, leaving the target values as the demands. The
 * steps share the model, the candidate target lists and the count of empty pairs, and recursion
 * overwrites the lists. Call Initialize first, and keep the order of random draws, because a seed
 * names a level through it.
 */
#include "generation/level_generator.hpp"

#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

// N, E, S, W as constants the compiler sees (Point2D::N and the others live in another file).
constexpr Point2D kSides[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

// Reads the sides as stored, before any turn. Growth works on the solved layout, so rotation must
// not enter into it.
bool LevelGeneratorUtils::HasTileConnection(const TileModel& tile, Point2D connection) {
    return tile.HasConnectionUnrotated(connection);
}

bool LevelGeneratorUtils::IsMulticolorConnectionPossible(const TileModel& tile, Point2D connection) {
    const auto& layers = tile.connectionLayers();
    // For example, a tile with sides N and S can be crossed from E, but not from N, and not at all
    // once it has a second layer or a third side.
    return layers.size() == 1 && layers[0].connections.size() == 2 &&
           !tile.HasConnectionUnrotated(connection);
}

// The table must follow the order of the Kind enum, because the same index selects a list in
// potentialTargets_. k must be below kKinds.
TileType LevelGenerator::KindType(size_t k) {
    static constexpr TileType kTypes[kKinds] = {TileType::Standard, TileType::Multicolor,
                                                TileType::ForcedColor, TileType::Wifi};
    return kTypes[k];
}

void LevelGenerator::Initialize(const LevelGeneratorParameters& p) {
    parameters = p;
    InitializeValidators();
}

// Clearing first lets Initialize be called again without doubling the chain. Two validators are
// handed parameter values here, so rebuild the chain after changing parameters. The order decides
// which name is reported under FirstInChain, and with an empty chain Validate accepts every
// candidate.
void LevelGenerator::InitializeValidators() {
    levelValidators_.clear();
    levelValidators_.push_back(std::make_unique<LevelDimensionsValidator>());
    levelValidators_.push_back(std::make_unique<LevelWinnableValidator>());
    levelValidators_.push_back(std::make_unique<NotBannedSeedValidator>());
    levelValidators_.push_back(std::make_unique<EmptyTilesValidator>(parameters.maxEmptyTiles));
    levelValidators_.push_back(std::make_unique<StarNumberValidator>(parameters.starCount));
    levelValidators_.push_back(std::make_unique<MulticolorDestinationsValidator>());
    levelValidators_.push_back(std::make_unique<EmptyConnectionsValidator>());
}

std::unique_ptr<LevelModel> LevelGenerator::Generate(int32_t seed, Rejection rejection) {
    rejection_ = rejection;
    // May still be set from the previous candidate, and would otherwise stop this one after its
    // first source.
    abandoned_ = false;
    Random::InitState(seed);
    // The upper bound is exclusive, hence the + 1: sizes 4 to 6 are drawn as Range(4, 7). Height
    // starts at the drawn width, so with width 5 and maxYSize 8 it falls in 5 to 8.
    const int32_t width = Random::Range(parameters.minXSize, parameters.maxXSize + 1);
    const int32_t height = Random::Range(width, parameters.maxYSize + 1);
    size_ = {width, height};
    sourceCount_ = Random::Range(parameters.minSources, parameters.maxSources + 1);
    colorCount_ = Random::Range(parameters.minColors, parameters.maxColors + 1);

    InitializeStructures();
    GeneratePaths();
    // An abandoned candidate skips Validate, so the rejecting name has to be set here. Its
    // half-grown model stays in levelModel_ for InitializeStructures to reclaim.
    if (abandoned_) {
        lastRejectedBy_ = MulticolorDestinationsValidator::kName;
        ReseedFromClock();
        return nullptr;
    }
    AddStars();

    // Removes the solution's colours from everything but the sources. Target values were copied
    // while the paths grew, so destinations and forced-colour tiles keep what they ask for.
    levelModel_->ForEachTile([](TileModel& t) {
        if (t.tileType == TileType::Source) return;
        for (auto& layer : t.connectionLayers()) layer.value = 0;
    });
    if (!Validate(seed, rejection)) {
        // The rejected model stays: the next candidate reuses its storage.
        ReseedFromClock();
        return nullptr;
    }

    // Scrambling comes after validation, since the checks look at the solved layout. Each tile
    // takes one draw of 0 to 3 turns, so the visiting order is part of what a seed means.
    levelModel_->ForEachTile([](TileModel& t) {
        const int32_t turns = Random::Range(0, 4);
        for (int32_t i = 0; i < turns; ++i) t.Rotate();
    });
    ReseedFromClock();
    // The move leaves levelModel_ null, which makes the next call create a new model instead of
    // reclaiming one the caller now owns.
    return std::move(levelModel_);
}

bool LevelGenerator::Validate(int32_t seed, Rejection rejection) {
    // Cleared up front so that an accepted candidate reports an empty name.
    lastRejectedBy_.clear();
    auto initializeTiles = [this] { levelModel_->ForEachTile([](TileModel& t) { t.Initialize(); }); };
    auto passes = [&](LevelValidator& validator) {
        if (validator.Validate(*levelModel_, seed)) return true;
        lastRejectedBy_ = validator.Name();
        return false;
    };
    // Tiles are initialized before the first check here, because validators that play the level
    // may stand anywhere in the chain.
    if (rejection == Rejection::FirstInChain) {
        initializeTiles();
        for (auto& validator : levelValidators_)
            if (!passes(*validator)) return false;
        return true;
    }
    // Most candidates fail a check of the stored solution; those need no working
    // layers and no energy walk.
    for (auto& validator : levelValidators_)
        if (!validator->PlaysTheLevel() && !passes(*validator)) return false;
    // Has to come before the second pass, whose validators play the level; a candidate that failed
    // the first pass never pays for it.
    initializeTiles();
    for (auto& validator : levelValidators_)
        if (validator->PlaysTheLevel() && !passes(*validator)) return false;
    return true;
}

void LevelGenerator::ReseedFromClock() {
    if (!localTimeMillis) return;
    // The local time in milliseconds, reduced to 32 bits.
    const int64_t ms = localTimeMillis();
    // Going through unsigned types keeps the low 32 bits: 4294967301 ms becomes seed 5.
    Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms))));
}

void LevelGenerator::InitializeStructures() {
    // The model is null on the first call and after an accepted level was handed out; otherwise it
    // is a rejected candidate whose tiles can be reused.
    if (levelModel_)
        tilePool_.Reclaim(*levelModel_, size_);
    else
        levelModel_ = LevelFactory::CreateLevelModel(size_);
    branchProbability_ = parameters.branchProbability;
    branchCount_ = 0;
    tileID_ = 0;
    tileTypeRandomizer_.Clear();
    tileTypeRandomizer_.Add(TileType::Standard, 2, parameters.standardPriority,
                            parameters.standardProbabilityDrop, true);
    if (parameters.multicolorPriority > 0)
        tileTypeRandomizer_.Add(TileType::Multicolor, parameters.maxMulticolor, parameters.multicolorPriority,
                                parameters.multicolorProbabilityDrop);
    if (parameters.forcedColorPriority > 0)
        tileTypeRandomizer_.Add(TileType::ForcedColor, parameters.maxForcedColor,
                                parameters.forcedColorPriority, parameters.forcedColorProbabilityDrop);
    if (parameters.wifiPriority > 0)
        tileTypeRandomizer_.Add(TileType::Wifi, parameters.maxWifi, parameters.wifiPriority, 1.0f);
    tileTypeRandomizer_.Initialize();
    for (auto& list : potentialTargets_) list.clear();
    // Counts neighbouring pairs in the empty grid, along both axes. A 4x5 grid has 4 * 4 + 5 * 3 =
    // 31. CreateTile lowers the count from here.
    emptyPairs_ = size_.x * (size_.y - 1) + size_.y * (size_.x - 1);
}

// Place tiles through this method only: it keeps emptyPairs_, the ids and tileIDOrder in step. The
// position must be an empty cell. The model owns the tile; the returned pointer is for further
// editing.
TileModel* LevelGenerator::CreateTile(TileType type, Point2D position) {
    // Filling the cell breaks one empty pair for each neighbour that is still empty.
    emptyPairs_ -= EmptyNeighbourCount(position);
    auto tile = tilePool_.Take(type, tileID_++, position, levelModel_.get());
    if (!tile) throw GeneralError("Cannot create a tile of kind " + std::to_string(static_cast<int>(type)));
    TileModel* raw = levelModel_->AddTile(std::move(tile));
    levelModel_->tileIDOrder().push_back(raw->id);
    return raw;
}

void LevelGenerator::GeneratePaths() {
    // Colours are renumbered from 1 in order of first appearance, so the numbers in use have no
    // gaps: draws 3, 0, 3 give colours 1, 2, 1. A level may end up with fewer colours than
    // colorCount_.
    std::vector<int32_t> drawn;
    for (int32_t s = 0; s < sourceCount_; ++s) {
        const Point2D cell = FindIsolatedPosition();
        // The grid is full. The source is skipped without a colour draw.
        if (cell == Point2D::minusOne) continue;
        TileModel* source = CreateTile(TileType::Source, cell);
        const int32_t a = Random::Range(0, colorCount_);
        size_t index = 0;
        while (index < drawn.size() && drawn[index] != a) ++index;
        if (index == drawn.size()) drawn.push_back(a);
        const int32_t color = 1 + static_cast<int32_t>(index);
        // The recursion reads the colour to carry from the last layer, so this layer must exist
        // before the path starts.
        source->connectionLayers().emplace_back(color, color);
        RecursivlyGeneratePath(source, 1);
        if (abandoned_) return;
    }
}

// Prefers a cell with free space on all four sides and falls back to any empty cell. On an empty
// 3x3 grid the only isolated cell is (1, 1). Returns minusOne, without a draw, when nothing is
// empty.
Point2D LevelGenerator::FindIsolatedPosition() {
    // Empty cells in x-then-y order, and among them the cells whose four neighbours
    // are all inside the grid and empty; the lists are reused from candidate to candidate.
    emptyCells_.clear();
    isolatedCells_.clear();
    const Point2D size = levelModel_->size();
    for (int32_t x = 0; x < size.x; ++x)
        for (int32_t y = 0; y < size.y; ++y) {
            if (levelModel_->GetTile(x, y)) continue;
            emptyCells_.push_back({x, y});
            const bool inner = x > 0 && y > 0 && x < size.x - 1 && y < size.y - 1;
            if (inner && !levelModel_->GetTile(x, y - 1) && !levelModel_->GetTile(x + 1, y) &&
                !levelModel_->GetTile(x, y + 1) && !levelModel_->GetTile(x - 1, y))
                isolatedCells_.push_back({x, y});
        }
    if (emptyCells_.empty()) return Point2D::minusOne;
    const auto& pool = isolatedCells_.empty() ? emptyCells_ : isolatedCells_;
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(pool.size())))];
}

void LevelGenerator::RecursivlyGeneratePath(TileModel* invoker, int32_t pathCount) {
    if (pathCount < parameters.maxPathLenght) {
        const float r = Random::Range(0.0f, 1.0f);
        // With finishProbability 0.2, a draw of 0.15 ends the path here and 0.6 goes on if a
        // target exists. FindPotentialTargets also fills the lists that the next step draws from.
        if (r > parameters.finishProbability && FindPotentialTargets(invoker)) {
            int count = 1;
            // The second draw happens only while branches remain, so maxBranches also affects the
            // sequence of draws. The branch is counted even if no target is left for it later.
            if (branchCount_ < parameters.maxBranches) {
                const float r2 = Random::Range(0.0f, 1.0f);
                if (r2 <= parameters.branchProbability) {
                    ++branchCount_;
                    count = 2;
                }
            }
            RandomizeTypePrepareConnectionsAndMoveForward(invoker, pathCount);
            // The first branch has run to its end by now, filling cells and overwriting
            // potentialTargets_, so the targets must be searched again.
            if (count == 2 && !abandoned_ && FindPotentialTargets(invoker))
                RandomizeTypePrepareConnectionsAndMoveForward(invoker, pathCount);
            return;
        }
    }
    FinishPath(invoker);
}

// Refills the list of each kind from the invoker's neighbours. True means that at least one kind
// has both a target and a chance of being drawn, which the following GetRandom relies on.
bool LevelGenerator::FindPotentialTargets(TileModel* invoker) {
    for (auto& list : potentialTargets_) list.clear();
    // The wireless list matters only while the randomizer can still draw a
    // wireless tile; skipping it otherwise changes no decision and no draw.
    const bool wifiDrawable = tileTypeRandomizer_.CanBeRandomized(TileType::Wifi);
    for (const Point2D& d : kSides) {
        const Point2D p = invoker->position + d;
        if (!levelModel_->ValidatePosition(p)) continue;
        const Point2D c = d;
        // A side already in use leads to a tile this one is joined to.
        if (LevelGeneratorUtils::HasTileConnection(*invoker, c)) continue;
        TileModel* tile = levelModel_->GetTile(p);
        if (!tile) {
            potentialTargets_[kStandard].push_back(p);
            potentialTargets_[kForcedColor].push_back(p);
            // A wireless tile needs a partner cell elsewhere, so it is offered only when one would
            // remain after p is filled.
            if (wifiDrawable && HasPossibleWifiPosition(p)) potentialTargets_[kWifi].push_back(p);
        } else if (tile->tileType == TileType::Standard &&
                   LevelGeneratorUtils::IsMulticolorConnectionPossible(*tile, c.Opposite())) {
            // The crossing path enters by the side facing the invoker: moving by (1, 0) uses the
            // neighbour's (-1, 0).
            potentialTargets_[kMulticolor].push_back(p);
        }
    }
    for (size_t k = 0; k < kKinds; ++k)
        if (!potentialTargets_[k].empty() && tileTypeRandomizer_.CanBeRandomized(KindType(k))) return true;
    return false;
}

bool LevelGenerator::IsPossibleWifiPosition(Point2D p, Point2D e) const {
    if (p == e || levelModel_->GetTile(p)) return false;
    for (const Point2D& d : kSides) {
        const Point2D q = p + d;
        // Asks for a free neighbour so that a path coming out at p has a cell to continue into; e
        // does not count because it is about to be filled.
        if (q != e && levelModel_->ValidatePosition(q) && !levelModel_->GetTile(q)) return true;
    }
    return false;
}

// The result is 0 to 4 and does not depend on whether p itself is empty.
int32_t LevelGenerator::EmptyNeighbourCount(Point2D p) const {
    int32_t count = 0;
    for (const Point2D& d : kSides) {
        const Point2D q = p + d;
        if (levelModel_->ValidatePosition(q) && !levelModel_->GetTile(q)) ++count;
    }
    return count;
}

// Must agree with FindPossibleWifiPositions, which is later indexed without an empty check. It
// relies on emptyPairs_ being exact.
bool LevelGenerator::HasPossibleWifiPosition(Point2D e) const {
    // A possible position is an empty cell other than e beside another empty cell
    // other than e: some pair of side-by-side empty cells must avoid e.
    // A cell is in at most four pairs, so most grids answer without counting.
    if (emptyPairs_ > 4) return true;
    // With 3 empty pairs, 2 of them touching e, one pair avoids e and the answer is true; if all 3
    // touch e, it is false.
    const int32_t pairsWithE = levelModel_->GetTile(e) ? 0 : EmptyNeighbourCount(e);
    return emptyPairs_ > pairsWithE;
}

// The returned list is a shared member that the next call overwrites, so pick from it before
// growing further.
const std::vector<Point2D>& LevelGenerator::FindPossibleWifiPositions(Point2D e) {
    wifiCells_.clear();
    const Point2D size = levelModel_->size();
    for (int32_t x = 0; x < size.x; ++x)
        for (int32_t y = 0; y < size.y; ++y)
            if (IsPossibleWifiPosition({x, y}, e)) wifiCells_.push_back({x, y});
    return wifiCells_;
}

// Takes one step: draws a kind, then a target, joins both tiles and continues from the new end.
// potentialTargets_ must have just been filled for this invoker.
void LevelGenerator::RandomizeTypePrepareConnectionsAndMoveForward(TileModel* invoker, int32_t pathCount) {
    // Nothing else mutes an entry, so unmuting what was muted here restores the randomizer.
    for (size_t k = 0; k < kKinds; ++k)
        if (potentialTargets_[k].empty()) tileTypeRandomizer_.Mute(KindType(k));
    const TileType kind = tileTypeRandomizer_.GetRandom();
    for (size_t k = 0; k < kKinds; ++k)
        if (potentialTargets_[k].empty()) tileTypeRandomizer_.Unmute(KindType(k));

    size_t kindIndex = kStandard;
    for (size_t k = 0; k < kKinds; ++k)
        if (KindType(k) == kind) kindIndex = k;
    const std::vector<Point2D>& targets = potentialTargets_[kindIndex];
    // Copied by value, because the recursion below refills the list.
    const Point2D t = targets[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(targets.size())))];
    const Point2D c = t - invoker->position;
    const int32_t v = invoker->connectionLayers().back().value;
    invoker->AddConnection(static_cast<int32_t>(invoker->connectionLayers().size()) - 1, c);

    TileModel* tile = levelModel_->GetTile(t);
    // Only the multicolour list holds occupied cells, so an existing tile here is a plain one
    // being crossed. It keeps its id and first layer and gains a second layer for this path.
    if (tile) {
        tile->tileType = TileType::Multicolor;
    } else {
        tile = CreateTile(kind, t);
    }
    tile->connectionLayers().emplace_back(v, 0, SideList{c.Opposite()});

    TileModel* next = tile;
    if (kind == TileType::Wifi) {
        // The tile at t is already placed, but t was excluded from the earlier test too, so the
        // list is not empty.
        const std::vector<Point2D>& partners = FindPossibleWifiPositions(t);
        const Point2D cell =
            partners[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(partners.size())))];
        TileModel* partner = CreateTile(TileType::Wifi, cell);
        // The partner starts without sides, since the path arrives without a neighbouring
        // connection. It gains one if the path moves on.
        partner->connectionLayers().emplace_back(v, 0);
        next = partner;
    }
    // Records the required colour as a target, which survives the clearing of layer values in
    // Generate.
    if (kind == TileType::ForcedColor) tile->connectionLayers().back().targetValue = v;
    RecursivlyGeneratePath(next, pathCount);
}

void LevelGenerator::FinishPath(TileModel* finisher) {
    finisher->tileType = TileType::Destination;
    // A destination never gains layers later (paths only enter empty cells and plain tiles).
    if (rejection_ == Rejection::Any && MulticolorDestinationsValidator::IsMulticolor(*finisher))
        abandoned_ = true;
    // Every layer asks for the colour that its path brought, so a crossed tile gets one demand per
    // layer.
    for (auto& layer : finisher->connectionLayers()) layer.targetValue = layer.value;
    levelModel_->destinationTiles().push_back(finisher);
}

// Runs after all paths are grown, since a crossing needs a tile that is still Standard. Fewer
// stars are placed when the plain tiles run out.
void LevelGenerator::AddStars() {
    std::vector<TileModel*> plain;
    levelModel_->ForEachTile([&](TileModel& t) {
        if (t.tileType == TileType::Standard) plain.push_back(&t);
    });
    for (int32_t i = 0; i < parameters.starCount; ++i) {
        if (plain.empty()) break;
        const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(plain.size())));
        plain[index]->tileType = TileType::Star;
        levelModel_->starTiles().push_back(plain[index]);
        // Removing the pick keeps stars distinct and the remaining order stable: with 5 plain
        // tiles, successive draws cover 0 to 4, then 0 to 3.
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace vora
