/*
 * Holds a tile's sides and colours and walks from tile to tile to spread energy, count distances
 * and list the hint order. Stored layers keep the unrotated layout; working layers are a turned
 * copy that carries the current energy and distance, so Initialize must build them before energy
 * or distances are used. A walk enters a layer through one side, records its result and leaves
 * through the layer's sides to neighbours that connect back, until a visit changes nothing. Source
 * tiles start the energy and refuse any from outside, while wifi tiles also pass each walk on to
 * the other wifi tiles.
 */
#include "puzzle/tile_model.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "puzzle/level_model.hpp"

namespace vora {
namespace {

bool Contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Same length and every element of `first` found in `second`.
bool CompareConflictedLists(const std::vector<int32_t>& first, const std::vector<int32_t>& second) {
    // The code below appends a value only when it is absent, so equal length plus inclusion
    // amounts to equal sets: 2, 5 matches 5, 2.
    if (first.size() != second.size()) return false;
    for (int32_t v : first)
        if (!Contains(second, v)) return false;
    return true;
}

// Appends the missing elements of `templ`, then sorts ascending.
void AdjustConflictedList(std::vector<int32_t>& toAdjust, const std::vector<int32_t>& templ) {
    // `templ` may grow while we append when both are the same list; index it.
    const size_t n = templ.size();
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = templ[i];
        if (!Contains(toAdjust, v)) toAdjust.push_back(v);
    }
    // Sorting makes the list independent of the order in which colours arrived.
    std::sort(toAdjust.begin(), toAdjust.end());
}

// The side must be one of the four, since ToDirection throws for others, and rotation must not be
// negative. East (1) turned by 3 gives 4 % 4 = 0, north.
Point2D TurnSide(Point2D side, int32_t rotation) {
    const int32_t d = static_cast<int32_t>(side.ToDirection());
    return Point2D::FromDirection(static_cast<DirectionTetra>((d + rotation) % 4));
}

}  // namespace

const char* TileTypeName(TileType type) {
    switch (type) {
        case TileType::Empty:
            return "Empty";
        case TileType::Standard:
            return "Standard";
        case TileType::Source:
            return "Source";
        case TileType::Destination:
            return "Destination";
        case TileType::Wifi:
            return "Wifi";
        case TileType::Multicolor:
            return "Multicolor";
        case TileType::ForcedColor:
            return "ForcedColor";
        case TileType::Star:
            return "Star";
    }
    return "Unknown";
}

// Working layers stay empty until Initialize runs, so a tile fresh from here connects to nothing
// in the energy and distance walks.
TileModel::TileModel(int32_t tileId, Point2D pos, int32_t rot, std::vector<ConnectionLayer> layers,
                     TileType type, LevelModel* level)
    : position(pos),
      id(tileId),
      tileType(type),
      rotation(rot),
      connectionLayers_(std::move(layers)),
      levelModel_(level) {}

// Zero stands for no entry side and picks layer 0, as used by walks that start at a source or jump
// between wifi tiles. Otherwise the first layer with the side wins; -1 tells the caller there is
// nowhere to enter.
int TileModel::SelectLayer(const std::vector<ConnectionLayer>& layers, Point2D connection) {
    if (connection == Point2D::zero) return layers.empty() ? -1 : 0;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].HasSide(connection)) return static_cast<int>(i);
    return -1;
}

// Clearing first drops surplus working layers, which ApplyRotation would keep because it only
// grows the list.
void TileModel::Initialize() {
    rotatedConnectionLayers_.clear();
    rotatedConnectionLayers_.resize(connectionLayers_.size());
    ApplyRotation();
}

// Leaves the tile without layers, so it needs new ones and Initialize before use. The object's
// class does not change with the type: a plain TileModel given the Wifi type still lacks the wifi
// overrides.
void TileModel::Recycle(int32_t tileId, Point2D pos, TileType type, LevelModel* level) {
    position = pos;
    id = tileId;
    tileType = type;
    rotation = 0;
    connectionLayers_.clear();
    rotatedConnectionLayers_.clear();
    levelModel_ = level;
}

// Turns the stored sides afresh each time, so turns do not add up: stored N and E at rotation 1
// become E and S. Energy and distance are overwritten too, so the caller has to recompute them.
void TileModel::ApplyRotation() {
    if (rotatedConnectionLayers_.size() < connectionLayers_.size())
        rotatedConnectionLayers_.resize(connectionLayers_.size());
    for (size_t i = 0; i < connectionLayers_.size(); ++i) {
        const ConnectionLayer& stored = connectionLayers_[i];
        ConnectionLayer& working = rotatedConnectionLayers_[i];
        // A deep copy of the stored layer, reusing the working layer's storage.
        working.value = stored.value;
        working.conflictedValues.assign(stored.conflictedValues.begin(), stored.conflictedValues.end());
        working.targetValue = stored.targetValue;
        // This may copy a mark left by the hint order walk, which is why energy flags are cleared
        // before each spread.
        working.recursivelyChecked = stored.recursivelyChecked;
        working.distance = stored.distance;
        working.connections = stored.connections;
        for (auto& side : working.connections) side = TurnSide(side, rotation);
    }
}

void TileModel::Rotate() {
    rotation = (rotation + 1) % 4;
    ApplyRotation();
}

void TileModel::RotateBack() {
    // Adding 3 equals subtracting 1 modulo 4 without going negative: 0 becomes 3.
    rotation = (rotation + 3) % 4;
    ApplyRotation();
}

bool TileModel::CanConnect(Point2D connection, int32_t value) const {
    for (const auto& layer : rotatedConnectionLayers_) {
        if (!layer.HasSide(connection)) continue;
        // A target of 0 accepts any colour, and another target only its own: target 2 refuses 3. A
        // conflict passes regardless, so it also reaches tiles bound to one colour.
        if (layer.targetValue == 0 || value == kConflicted || layer.targetValue == value) return true;
    }
    return false;
}

// Ignores colour, unlike CanConnect, so distance walks cross joints that energy cannot.
bool TileModel::HasConnection(Point2D connection) const {
    for (const auto& layer : rotatedConnectionLayers_)
        if (layer.HasSide(connection)) return true;
    return false;
}

bool TileModel::HasConnectionUnrotated(Point2D connection) const {
    for (const auto& layer : connectionLayers_)
        if (layer.HasSide(connection)) return true;
    return false;
}

// Changes the stored layers only; the working ones follow at the next Initialize or ApplyRotation.
// Both checks come before any change, so a throw leaves the tile as it was. layerNumber is used as
// an index and must be 0 or more.
void TileModel::AddConnection(int32_t layerNumber, Point2D connection) {
    size_t sides = 0;
    for (const auto& layer : connectionLayers_) {
        if (layer.HasSide(connection)) throw GeneralError("Connectioin already exists!");
        sides += layer.connections.size();
    }
    if (sides > 3) throw GeneralError("Connection count per tile exceeded!");
    while (static_cast<int32_t>(connectionLayers_.size()) <= layerNumber) connectionLayers_.emplace_back();
    // Missing layers were created on the way: layer 2 on a tile with none adds layers 0, 1 and 2,
    // the first two without sides.
    connectionLayers_[static_cast<size_t>(layerNumber)].connections.push_back(connection);
}

// Value 0 marks a layer as unlit, which lets BaseEnergize take the next colour without treating it
// as a conflict.
void TileModel::Deenergize() {
    for (auto& layer : rotatedConnectionLayers_) {
        layer.value = 0;
        layer.recursivelyChecked = false;
        layer.conflictedValues.clear();
    }
}

void TileModel::SetDistance(int32_t distance) {
    for (auto& layer : rotatedConnectionLayers_) layer.distance = distance;
}

// One unlit layer is enough to fail, so a star with two layers counts only when both have energy.
bool TileModel::IsEnergized() const {
    for (const auto& layer : rotatedConnectionLayers_)
        if (layer.value <= 0) return false;
    return true;
}

// Energy walks mark the working layers and the hint order walk marks the stored ones, so each
// needs its own reset.
void TileModel::ClearRecursiveCheck(bool rotated) {
    auto& layers = rotated ? rotatedConnectionLayers_ : connectionLayers_;
    for (auto& layer : layers) layer.recursivelyChecked = false;
}

// Asks whether the present rotation is as good as the stored layout, judging by the sides of
// stored layer 0. The tile needs at least one layer, and a multicolor tile needs two sides in it
// unless it has four.
bool TileModel::IsProperlyRotated() const {
    const auto& sides = connectionLayers_.at(0).connections;
    const size_t count = sides.size();
    const bool multicolor = tileType == TileType::Multicolor;
    auto straight = [&] { return sides.at(0) == sides.at(1).Opposite(); };
    if (count == 4) return true;
    if (multicolor && straight()) return true;
    // One or three sides match the stored layout only at rotation 0.
    if (count != 2 && rotation != 0) return false;
    // A straight pair survives a half turn: N and S at rotation 2 become S and N, while at
    // rotation 1 they become E and W.
    if (rotation % 2 != 0 && ((count == 2 && straight()) || multicolor)) return false;
    // A plain corner has no such symmetry: N and E at rotation 2 become S and W.
    if (count == 2 && !straight() && !multicolor && rotation != 0) return false;
    return true;
}

// Neighbours are called through this method rather than BaseEnergize, so that source and wifi
// tiles can react in their own way.
bool TileModel::RecursivlyEnergize(int32_t value, Point2D connection,
                                   const std::vector<int32_t>& conflictedValues) {
    return BaseEnergize(value, connection, conflictedValues);
}

// Brings colour v, with the colours k behind it if it is a conflict, into the layer entered
// through connection, then spreads the outcome. Returns false when there is no such layer or
// nothing new arrived, which ends the recursion; conflict lists only grow during a spread, so
// loops settle.
bool TileModel::BaseEnergize(int32_t v, Point2D connection, const std::vector<int32_t>& k) {
    const int li = SelectLayer(rotatedConnectionLayers_, connection);
    if (li < 0) return false;
    ConnectionLayer& layer = rotatedConnectionLayers_[static_cast<size_t>(li)];
    // The flag matters for sources: they hold their colour from the start and would otherwise stop
    // here before spreading it.
    if (layer.value == v && CompareConflictedLists(k, layer.conflictedValues) && layer.recursivelyChecked)
        return false;
    layer.recursivelyChecked = true;
    if (layer.value == 0) {
        layer.value = v;
    } else if (v == kConflicted || v != layer.value) {
        // Both colours are noted before the value is overwritten. A layer holding 2 that receives
        // 3 lists 3, then 2, becomes conflicted, and ends with the sorted list 2, 3.
        if (v != kConflicted && !Contains(layer.conflictedValues, v)) layer.conflictedValues.push_back(v);
        if (layer.value != kConflicted && !Contains(layer.conflictedValues, layer.value))
            layer.conflictedValues.push_back(layer.value);
        layer.value = kConflicted;
        AdjustConflictedList(layer.conflictedValues, k);
    }
    // Index the sides: the layer's value is read afresh for every side, since a
    // cycle may have conflicted it meanwhile.
    for (size_t s = 0; s < layer.connections.size(); ++s) {
        const Point2D side = layer.connections[s];
        TileModel* neighbour = levelModel_->GetTileByPositionAndConnection(position, side);
        // Leaving through east means entering the neighbour through west. The sender is called as
        // well, which is how a conflict travels back along the path.
        if (neighbour && neighbour->CanConnect(side.Opposite(), layer.value))
            neighbour->RecursivlyEnergize(layer.value, side.Opposite(), layer.conflictedValues);
    }
    return true;
}

bool TileModel::RecursivlyCountDistance(int32_t d, Point2D connection) {
    const int li = SelectLayer(rotatedConnectionLayers_, connection);
    if (li < 0) return false;
    ConnectionLayer& layer = rotatedConnectionLayers_[static_cast<size_t>(li)];
    // Only a first visit or a shorter walk goes on, so loops end and the shortest distance stays:
    // a layer at 5 reached with 3 is rewritten and its neighbours recounted, while 5 or 6 stops.
    if (layer.distance != -1 && d >= layer.distance) return false;
    layer.distance = d;
    for (size_t s = 0; s < layer.connections.size(); ++s) {
        const Point2D side = layer.connections[s];
        TileModel* neighbour = levelModel_->GetTileByPositionAndConnection(position, side);
        if (neighbour && neighbour->HasConnection(side.Opposite()))
            neighbour->RecursivlyCountDistance(d + 1, side.Opposite());
    }
    return true;
}

// Walks depth first over the stored layers, so the current rotation has no effect on the order.
// Marks are left set, and the caller must clear them before another walk.
bool TileModel::RecursivlyCalculateTileOrder(Point2D connection, std::vector<int32_t>& order) {
    const int li = SelectLayer(connectionLayers_, connection);
    if (li < 0) return false;
    ConnectionLayer& layer = connectionLayers_[static_cast<size_t>(li)];
    if (layer.recursivelyChecked) return false;
    layer.recursivelyChecked = true;
    // Marks are kept per layer, so a tile with two layers can be visited twice but is listed once,
    // at its first visit.
    if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    for (size_t s = 0; s < layer.connections.size(); ++s) {
        const Point2D side = layer.connections[s];
        TileModel* neighbour = levelModel_->GetTileByPositionAndConnection(position, side);
        if (neighbour && neighbour->HasConnectionUnrotated(side.Opposite()))
            neighbour->RecursivlyCalculateTileOrder(side.Opposite(), order);
    }
    return true;
}

SourceTileModel::SourceTileModel(int32_t tileId, Point2D pos, int32_t rot,
                                 std::vector<ConnectionLayer> layers, LevelModel* level)
    : TileModel(tileId, pos, rot, std::move(layers), TileType::Source, level) {
    // Set on the stored layers so that each ApplyRotation brings the source's colour back.
    for (auto& layer : connectionLayers_) layer.value = layer.targetValue;
}

// Refusing energy from neighbours keeps a source at its own colour and free of conflicts.
bool SourceTileModel::RecursivlyEnergize(int32_t, Point2D, const std::vector<int32_t>&) {
    return false;
}

void SourceTileModel::RecursivlyEnergize() {
    for (size_t i = 0; i < rotatedConnectionLayers_.size(); ++i) {
        const std::vector<int32_t> none;
        BaseEnergize(rotatedConnectionLayers_[i].value, Point2D::zero, none);
    }
}

// Keeps the value, since the next spread starts from it, and clears only the mark that would stop
// that spread at once.
void SourceTileModel::Deenergize() {
    for (auto& layer : rotatedConnectionLayers_) layer.recursivelyChecked = false;
}

WifiTileModel::WifiTileModel(int32_t tileId, Point2D pos, int32_t rot, std::vector<ConnectionLayer> layers,
                             LevelModel* level)
    : TileModel(tileId, pos, rot, std::move(layers), TileType::Wifi, level) {}

bool WifiTileModel::RecursivlyEnergize(int32_t value, Point2D connection,
                                       const std::vector<int32_t>& conflicted) {
    // Stopping when nothing changed keeps wifi tiles from calling each other forever.
    if (!BaseEnergize(value, connection, conflicted)) return false;
    const auto& wifi = levelModel_->wifiTiles();
    for (size_t i = 0; i < wifi.size(); ++i) {
        // Read again for each wifi tile, because an earlier call may have turned this layer into a
        // conflict. The list includes this tile, whose own call ends at once as it already holds
        // the value. CanConnect is not asked on this path.
        const ConnectionLayer& first = rotatedConnectionLayers_.at(0);
        wifi[i]->RecursivlyEnergize(first.value, Point2D::zero, first.conflictedValues);
    }
    return true;
}

bool WifiTileModel::RecursivlyCountDistance(int32_t d, Point2D connection) {
    const bool result = TileModel::RecursivlyCountDistance(d, connection);
    if (result) {
        const auto& wifi = levelModel_->wifiTiles();
        // A jump counts as one step: a wifi tile reached at 4 offers 5 to the others, and its own
        // entry is refused because 5 is not shorter.
        for (size_t i = 0; i < wifi.size(); ++i) wifi[i]->RecursivlyCountDistance(d + 1, Point2D::zero);
    }
    return result;
}

bool WifiTileModel::RecursivlyCalculateTileOrder(Point2D connection, std::vector<int32_t>& order) {
    const bool result = TileModel::RecursivlyCalculateTileOrder(connection, order);
    if (result) {
        const auto& wifi = levelModel_->wifiTiles();
        // The mark set by the base walk stops repeats, so the jump from one wifi tile to the rest
        // ends once their first layers are visited.
        for (size_t i = 0; i < wifi.size(); ++i) wifi[i]->RecursivlyCalculateTileOrder(Point2D::zero, order);
    }
    return result;
}

}  // namespace vora
