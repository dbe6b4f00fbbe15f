#include "engine/base/Log.h"

#include "engine/base/LogFile.h"
#include "engine/base/ProgramName.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace eng {

void log(std::string_view message)
{
    const std::string& name = programName();
    if (name.empty()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", name.c_str(), static_cast<int>(message.size()), message.data());
    }
    writeToLogFile(message);
}

void logOnce(std::string_view key, std::string_view message)
{
    // The save writer's thread reports its failures here too, possibly while the
    // program exits: both live for the whole process and are never destroyed.
    static auto* guard = new std::mutex;
    static auto* reported = new std::unordered_set<std::string>;
    std::lock_guard lock(*guard);
    if (reported->emplace(key).second) log(message);
}

} // namespace eng
