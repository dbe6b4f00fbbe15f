#pragma once
// Files a player carries in and out of the browser, which shows the page no folder:
// an exported file is offered as a download, and a file to import is picked in the
// browser's own file chooser and handed to the game as a dropped file would be
// (Application::fileDropped). Outside the browser neither exists: the desktop writes
// into the documents folder and takes files dropped onto its window.

#include <string>

namespace eng::platform::browser_files {

// True in the browser build only.
[[nodiscard]] bool available();
// Offers the file at `path` as a download named `name`.
void offerDownload(const std::string& path, const std::string& name);
// Opens the file chooser; a chosen file reaches Application::fileDropped later,
// between two frames.
void chooseFile();

} // namespace eng::platform::browser_files
