/*
 * Keeps one process-wide string in a function-local static, built on first use by either function.
 */
#include "engine/base/ProgramName.h"

namespace eng {

namespace {
std::string& storedName()
{
    static std::string name;
    return name;
}
} // namespace

void setProgramName(std::string name) { storedName() = std::move(name); }

const std::string& programName() { return storedName(); }

} // namespace eng
