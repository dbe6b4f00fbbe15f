#pragma once
// Diagnostics on standard error, tagged with the program's name once the game has
// set it. `logOnce` reports a given key (a path, say) only the first time, so a
// missing file read every frame does not flood the log.

#include <string_view>

namespace eng {

void log(std::string_view message);
void logOnce(std::string_view key, std::string_view message);

} // namespace eng
