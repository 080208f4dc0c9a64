#pragma once

// Where everything of the farm lies, in world units on the ground (the camera looks
// down: screen up is world +x, screen left is world +z). The areas are fields stacked
// up the screen in table order, Home at the bottom; each field holds its pens in two
// columns and three rows, bottom row first, and one cell of scenery that says what the
// area is.

#include <cstddef>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Tallgrass::Presentation::Farm::Layout {

inline constexpr float FieldHeight = 80;  // along x
inline constexpr float FieldWidth = 62;   // along z
inline constexpr float Gap = 3;
inline constexpr int Columns = 2;
inline constexpr int Rows = 3;
inline constexpr float PenHeight = (FieldHeight - (Rows + 1) * Gap) / Rows;
inline constexpr float PenWidth = (FieldWidth - (Columns + 1) * Gap) / Columns;

// The start view: Home and the edge of the area above it, where its billboard stands,
// with the field as wide as the screen.
inline constexpr float StartOrthographicSize = 58.7f;
inline constexpr float StartViewX = 46.2f;

// The dirt lanes run along both sides of the fields, this far from their middle (z).
inline constexpr float LaneOffset = FieldWidth / 2 + 6;

// The meadow the camera may show, wide and tall enough for the most zoomed-out view.
inline constexpr float MeadowMargin = 60;
inline constexpr float MeadowWidth = 300;

// Ground size of a field and a pen: {along x, along z}.
inline constexpr Engine::Vector2 FieldSize{FieldHeight, FieldWidth};
inline constexpr Engine::Vector2 PenSize{PenHeight, PenWidth};

// The centre of field `area` on the ground.
Engine::Vector3 FieldCentre(std::size_t area);
// The centre of cell `cell` (0 bottom left, 1 bottom right, 2 middle left, ...) of a
// field, relative to the field's centre.
Engine::Vector3 CellOffset(std::size_t cell);
// The cell of the scenery: the one after the pens.
std::size_t SceneryCell(std::size_t penCount);
// Where the billboard of a locked area stands, relative to its field: at its bottom
// edge, so the area below shows it.
Engine::Vector3 BillboardOffset();
// The box the camera stays in, for `areas` fields: centre and size.
Engine::Vector3 MeadowCentre(std::size_t areas);
Engine::Vector3 MeadowSize(std::size_t areas);

}  // namespace Tallgrass::Presentation::Farm::Layout
