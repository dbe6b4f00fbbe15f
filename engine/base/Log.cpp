#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace eng {

void log(std::string_view message)
{
    std::fprintf(stderr, "[peace] %.*s\n", static_cast<int>(message.size()), message.data());
}

void logOnce(std::string_view key, std::string_view message)
{
    // The save writer's thread reports its failures here too.
    static std::mutex guard;
    static std::unordered_set<std::string> reported;
    std::lock_guard lock(guard);
    if (reported.emplace(key).second) log(message);
}

} // namespace eng
