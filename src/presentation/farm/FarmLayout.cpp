/*
 * Computes positions on the ground from area and cell numbers, using only the constants of the
 * header and holding no state.
 */
#include "presentation/farm/FarmLayout.h"

#include <algorithm>

namespace Tallgrass::Presentation::Farm::Layout {

Engine::Vector3 FieldCentre(std::size_t area) {
    return {FieldHeight * (static_cast<float>(area) + 0.5f), 0, 0};
}

Engine::Vector3 CellOffset(std::size_t cell) {
    const auto row = static_cast<float>(cell / Columns);
    const bool left = cell % Columns == 0;
    // Cell 3 is row 1 on the right: x = -40 + 3 + 11.33 + 25.67 = 0 and z = -14.75.
    const float x = -FieldHeight / 2 + Gap + PenHeight / 2 + row * (PenHeight + Gap);
    const float z = (Gap + PenWidth) / 2;
    return {x, 0, left ? z : -z};
}

// A field full of pens has no free cell, so the result stops at the last one, 5.
std::size_t SceneryCell(std::size_t penCount) { return std::min<std::size_t>(penCount, Rows * Columns - 1); }

Engine::Vector3 BillboardOffset() { return {-FieldHeight / 2 + 6.1f, 3, 0}; }

Engine::Vector3 MeadowCentre(std::size_t areas) {
    return {FieldHeight * static_cast<float>(areas) / 2, 0, 0};
}

Engine::Vector3 MeadowSize(std::size_t areas) {
    // At the widest zoom the camera sees 500 x 281 units; the box must hold that view.
    const float height = std::max(FieldHeight * static_cast<float>(areas) + 2 * MeadowMargin, 520.0f);
    return {height, 1, MeadowWidth};
}

}  // namespace Tallgrass::Presentation::Farm::Layout
