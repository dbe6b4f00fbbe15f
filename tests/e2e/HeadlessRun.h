#pragma once
// Runs a program of ours headless on a script in a fresh folder and keeps what it
// printed, so a test can read the acknowledgements, the dumps and the shots.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct HeadlessRun {
    int exitStatus = -1;
    std::vector<std::string> lines;
    std::filesystem::path folder; // the script's working folder (dumps and shots go here)

    // `script` lines may name files relative to `folder`.
    static HeadlessRun run(const std::string& program, const std::string& script,
                           const std::vector<std::string>& extraArguments = {});
    [[nodiscard]] std::string file(const std::string& name) const { return (folder / name).string(); }

private:
    // Removes `folder` when the last copy of the run goes (kept when PEACE_KEEP_E2E is set).
    std::shared_ptr<void> folderRemover_;
};

} // namespace e2e
