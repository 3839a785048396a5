#pragma once
// The checks every generated candidate passes before it is scrambled.
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/gameplay_model.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// One check of the validator chain; true accepts the level.
class LevelValidator {
public:
    virtual ~LevelValidator() = default;
    virtual bool Validate(LevelModel& levelModel, int32_t parameter = -1) = 0;
    /// Class name, for reports of which check rejected a seed.
    virtual const char* Name() const = 0;
    /// Whether the check plays the level (needs the tiles' working layers); the
    /// others read only the stored solution.
    virtual bool PlaysTheLevel() const { return false; }

protected:
    explicit LevelValidator(std::vector<int32_t> values = {}) : parameters(std::move(values)) {}
    std::vector<int32_t> parameters;
};

/// The occupied area is at least as tall as wide.
class LevelDimensionsValidator : public LevelValidator {
public:
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "LevelDimensionsValidator"; }
};

/// The solution wins.
class LevelWinnableValidator : public LevelValidator {
public:
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "LevelWinnableValidator"; }
    bool PlaysTheLevel() const override { return true; }
    /// The model of the last validation.
    std::unique_ptr<GameplayModel> gameplayModel;
};

/// The seed is not banned (no seed is).
class NotBannedSeedValidator : public LevelValidator {
public:
    static const std::vector<int32_t> BANNED_SEEDS;
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "NotBannedSeedValidator"; }
};

/// Fewer empty cells than the limit.
class EmptyTilesValidator : public LevelValidator {
public:
    explicit EmptyTilesValidator(int32_t limit) : maxEmptyTiles(limit) {}
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "EmptyTilesValidator"; }
    int32_t maxEmptyTiles;
};

/// Exactly the wanted number of stars.
class StarNumberValidator : public LevelValidator {
public:
    explicit StarNumberValidator(int32_t wanted) : starCount(wanted) {}
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "StarNumberValidator"; }
    int32_t starCount;
};

/// No destination with two or more layers.
class MulticolorDestinationsValidator : public LevelValidator {
public:
    static constexpr const char* kName = "MulticolorDestinationsValidator";
    /// The destination this check rejects.
    static bool IsMulticolor(const TileModel& destination) {
        return destination.connectionLayers().size() >= 2;
    }
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return kName; }
};

/// No stored layer without sides.
class EmptyConnectionsValidator : public LevelValidator {
public:
    bool Validate(LevelModel& levelModel, int32_t parameter = -1) override;
    const char* Name() const override { return "EmptyConnectionsValidator"; }
};

}  // namespace vora
