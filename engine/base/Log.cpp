#include "engine/base/Log.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace eng {

void log(std::string_view message)
{
    std::fprintf(stderr, "[peace] %.*s\n", static_cast<int>(message.size()), message.data());
}

void logOnce(std::string_view key, std::string_view message)
{
    static std::unordered_set<std::string> reported;
    if (reported.emplace(key).second) log(message);
}

} // namespace eng
