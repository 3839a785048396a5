#pragma once
// Why a drawing cannot be played or saved yet, worked out from its record on every change so the
// panel can say it before any press: no source, no destination, a destination that no colour
// reaches when every tile stands as drawn, a tile with an open side facing the border (a line
// that can never close).
#include <string>
#include <vector>

#include "puzzle/level_record.hpp"

namespace vora {

/// One reason a drawing is not ready.
struct DrawingProblem {
    enum class Kind {
        Empty,          ///< no tile has an open side
        NoSource,       ///< no source with an open side
        NoDestination,  ///< no destination with an open side
        Unreached,      ///< the destination at `cell` stays dark in the drawn orientation
        OpenToBorder,   ///< the tile at `cell` has an open side facing the border
    };
    Kind kind = Kind::Empty;
    /// The tile the problem is about (Unreached, OpenToBorder); (-1, -1) otherwise.
    Point2D cell = Point2D::minusOne;
    bool operator==(const DrawingProblem&) const = default;
};

/// Every problem of `record`, the whole-drawing ones first, then tile by tile in record order.
/// Rotations are ignored: the drawing is checked as it is drawn, which is the level solved.
std::vector<DrawingProblem> CheckDrawing(const SerializedLevelModel& record);

/// A cell as the check's lines write it: "(2, 3)".
std::string DrawingCellText(Point2D cell);

/// The English line of a problem, for the status line and the log ("Destination (2, 3): no colour
/// reaches it.").
std::string DescribeDrawingProblem(const DrawingProblem& problem);

}  // namespace vora
