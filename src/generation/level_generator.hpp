#pragma once
// Grows coloured paths from sources across an empty grid, validates the
// solved candidate and scrambles its rotations. A level is named by its
// parameter set and seed: every decision is drawn from the global generator
// in a fixed order after InitState(seed).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generation/level_generator_parameters.hpp"
#include "generation/level_validators.hpp"
#include "generation/modular_randomizer.hpp"
#include "generation/tile_pool.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// Static helpers of the generator's steps.
struct LevelGeneratorUtils {
    static bool HasTileConnection(const TileModel& tile, Point2D connection);
    /// One stored layer with exactly two sides, and `connection` not used yet.
    static bool IsMulticolorConnectionPossible(const TileModel& tile, Point2D connection);
};

/// The seeded level generator.
class LevelGenerator {
public:
    LevelGenerator() = default;

    /// What lastRejectedBy() names for a rejected candidate.
    enum class Rejection {
        /// The first validator of the chain that rejects it: every check runs, in chain order.
        FirstInChain,
        /// A validator that rejects it: a candidate is dropped at the first failure found,
        /// with the checks of the stored solution before the play test. For seed searches,
        /// which need only whether a seed is accepted; accepted levels are the same.
        Any,
    };

    void Initialize(const LevelGeneratorParameters& parameters);
    void InitializeValidators();
    /// The validated, scrambled level for this seed, or none when a validator rejects it.
    std::unique_ptr<LevelModel> Generate(int32_t seed, Rejection rejection = Rejection::FirstInChain);

    LevelGeneratorParameters parameters;
    /// Name of the validator that rejected the last candidate; empty when it passed.
    const std::string& lastRejectedBy() const { return lastRejectedBy_; }
    /// Milliseconds from 1970 to the current local time. When set, the global generator is reseeded
    /// from it after every generation, so later draws continue from a clock-dependent state (the game
    /// hands it the local clock); tools and tests leave it empty and keep their draws repeatable.
    std::function<int64_t()> localTimeMillis;

private:
    enum Kind { kStandard = 0, kMulticolor = 1, kForcedColor = 2, kWifi = 3, kKinds = 4 };
    static TileType KindType(size_t k);

    void InitializeStructures();
    /// Runs the validator chain; false (and lastRejectedBy_ set) when a check rejects.
    bool Validate(int32_t seed, Rejection rejection);
    void GeneratePaths();
    Point2D FindIsolatedPosition();
    void RecursivlyGeneratePath(TileModel* invoker, int32_t pathCount);
    bool FindPotentialTargets(TileModel* invoker);
    /// Empty cells other than e with an empty in-grid neighbour other than e.
    const std::vector<Point2D>& FindPossibleWifiPositions(Point2D e);
    bool HasPossibleWifiPosition(Point2D e) const;
    int32_t EmptyNeighbourCount(Point2D p) const;
    bool IsPossibleWifiPosition(Point2D p, Point2D e) const;
    void RandomizeTypePrepareConnectionsAndMoveForward(TileModel* invoker, int32_t pathCount);
    void FinishPath(TileModel* finisher);
    void AddStars();
    TileModel* CreateTile(TileType type, Point2D position);
    void ReseedFromClock();

    /// The candidate; a rejected one stays to be emptied for the next seed.
    std::unique_ptr<LevelModel> levelModel_;
    TilePool tilePool_;
    Point2D size_;
    int32_t sourceCount_ = 0;
    float branchProbability_ = 0;
    int32_t branchCount_ = 0;
    int32_t colorCount_ = 0;
    int32_t tileID_ = 0;
    ModularRandomizer<TileType> tileTypeRandomizer_;
    std::array<std::vector<Point2D>, kKinds> potentialTargets_;
    std::vector<Point2D> emptyCells_;
    std::vector<Point2D> isolatedCells_;
    std::vector<Point2D> wifiCells_;
    /// Pairs of side-by-side empty cells, kept up to date as tiles are placed.
    int32_t emptyPairs_ = 0;
    std::vector<std::unique_ptr<LevelValidator>> levelValidators_;
    std::string lastRejectedBy_;
    Rejection rejection_ = Rejection::FirstInChain;
    /// Set in Rejection::Any mode when a path ends on a multicolour tile: the
    /// candidate is certain to fail MulticolorDestinationsValidator, so growing stops.
    bool abandoned_ = false;
};

}  // namespace vora
