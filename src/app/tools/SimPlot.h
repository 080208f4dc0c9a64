#pragma once

#include <ostream>
#include <string>

#include "app/tools/Simulator.h"

namespace Tallgrass::App {

// Draws a run as an SVG chart: the player level and the income per second (log scale)
// over the time played, a mark where each area opens and, for a player who comes and
// goes, a band for each session with the days named.
void WriteSimPlot(std::ostream& out, const SimReport& report, const std::string& title);

}  // namespace Tallgrass::App
