#pragma once
// The name the game gives itself at start, before anything else runs: log lines and
// the hosts' messages are tagged with it, and the default writable directory and an
// installed program's data folder are named after it. Set once, before any thread
// starts; empty until then.

#include <string>

namespace eng {

void setProgramName(std::string name);
[[nodiscard]] const std::string& programName();

} // namespace eng
