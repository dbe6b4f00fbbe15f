#pragma once
// The simulator's table (printed) and plot (SVG) of the time to clear each area.

#include "PlayerPolicy.h"

#include <string>
#include <vector>

void printTable(const std::vector<PlayerRun>& runs);
// Returns false when the file cannot be written.
bool writePlot(const std::vector<PlayerRun>& runs, const std::string& path);
