#pragma once
// The simulator's table (printed) and plot (SVG) of the time to clear each area.

#include "PlayerPolicy.h"

#include <string>
#include <vector>

void printTable(const std::vector<PlayerRun>& runs);
// Whether the runs meet the balance targets; prints each verdict.
bool printTargets(const PlayerRun& active);
void writePlot(const std::vector<PlayerRun>& runs, const std::string& path);
