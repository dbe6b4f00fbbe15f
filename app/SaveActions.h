#pragma once
// What the options' save buttons and a file dropped onto the window do: the export
// with a notice naming the file (in the browser, a download), the import (refused while a story, tutorial or
// battle runs; a file that fails the check says why and changes nothing; a good one
// is confirmed first) and はじめから, asked twice. The game they replace is kept as a
// backup beside the save, and the game starts again as it would at a start.

#include <string>

namespace saveactions {

// The z-order of their questions over the running scene: above the options.
inline constexpr int kQuestionZ = 5100;

void exportToUserFolder();
void offerImport(const std::string& path);
// The browser's file chooser, or on the desktop a notice that says to drop the file.
void chooseFileToImport();
void askNewGame();

// Why an import cannot be taken now; empty when it can.
std::string importRefusedNow();

} // namespace saveactions
