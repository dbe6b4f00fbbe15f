/*
 * Runs a short Python script in a child process and turns its exit status into a bool. The path,
 * the layout name and the condition travel as separate arguments, with no shell between to quote
 * for; the script ends nonzero when the file does not parse or the condition is false.
 */
#include "PythonJson.h"

#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace e2e {

namespace {

// Python's json takes NaN and Infinity unless parse_constant raises. In the lines layout an empty
// line is a parse error too.
const char* const kReader = R"(
import json, sys
path, layout, condition = sys.argv[1:4]
def refuse(constant):
    raise ValueError('not JSON: ' + constant)
with open(path, encoding='utf-8') as text:
    if layout == 'lines':
        d = [json.loads(line, parse_constant=refuse) for line in text]
    else:
        d = json.load(text, parse_constant=refuse)
if not eval(condition, {'d': d}):
    sys.exit('does not hold: ' + condition)
)";

} // namespace

bool pythonJsonHolds(const std::filesystem::path& file, const std::string& condition, JsonLayout layout)
{
    const std::string python = PEACE_TEST_PYTHON;
    const std::string path = file.string();
    const std::string layoutName = layout == JsonLayout::Lines ? "lines" : "document";
    // The strings above are named locals because these pointers must stay valid until posix_spawn
    // returns.
    std::vector<char*> argv{const_cast<char*>(python.c_str()),
                            const_cast<char*>("-c"),
                            const_cast<char*>(kReader),
                            const_cast<char*>(path.c_str()),
                            const_cast<char*>(layoutName.c_str()),
                            const_cast<char*>(condition.c_str()),
                            nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, python.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // A child killed by a signal has no exit code, so it counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace e2e
