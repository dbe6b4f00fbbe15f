#pragma once
// Messages can also go to a file: a game started from the desktop's menu has no
// terminal anybody reads. The file is kept under a size: once a message would take it
// past the limit, it becomes NAME.1 (replacing the one before) and a new file starts,
// so at most twice the limit stays on the disk. Safe from any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Appends from now on to `path` (its folder is made); false, with nothing changed,
// when the file cannot be opened.
bool startLogFile(const std::string& path, std::size_t maxBytes);
void stopLogFile();
// One line (without its newline), written when a log file is open; log() calls it.
void writeToLogFile(std::string_view line);

} // namespace eng
