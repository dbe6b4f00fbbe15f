/*
 * Runs a program once through the shell and returns what it printed. The run gets its own
 * temporary folder, holding the script and a save folder, and reads the output to its end before
 * collecting the exit status. Copies of the result share the folder, so its files stay readable
 * while one of them lives.
 */
#include "HeadlessRun.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/wait.h>

namespace e2e {

namespace {

// A quote inside the text closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::filesystem::path freshFolder()
{
    std::random_device random;
    const auto folder =
        std::filesystem::temp_directory_path() / ("peace-e2e-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder / "save");
    return folder;
}

} // namespace

HeadlessRun HeadlessRun::run(const std::string& program, const std::string& script,
                             const std::vector<std::string>& extraArguments)
{
    HeadlessRun result;
    result.folder = freshFolder();
    // A shared_ptr calls its deleter even on a null pointer, which makes it a cleanup hook here.
    if (!std::getenv("PEACE_KEEP_E2E"))
        result.folderRemover_ = std::shared_ptr<void>(nullptr, [folder = result.folder](void*) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    // The temporary stream closes with this statement, so the script is written before the program
    // starts.
    std::ofstream(result.folder / "script.txt") << script;

    std::string command = "cd " + quoted(result.folder.string()) + " && " + quoted(program) +
                          " --headless --script script.txt --save-dir save --resources " +
                          quoted(PEACE_TEST_RESOURCES) + " --seed 7 --start-time 1767225600000";
    for (const std::string& argument : extraArguments)
        command += " " + quoted(argument);
    FILE* output = popen(command.c_str(), "r");
    if (!output) return result;
    std::string line;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), output)) {
        // A line over 4095 characters arrives in pieces, joined until its newline comes.
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            result.lines.push_back(line);
            line.clear();
        }
    }
    const int status = pclose(output);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace e2e
