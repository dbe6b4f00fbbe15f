#pragma once
// The game without a window or sound device: frames of 1/60 s on a virtual clock,
// driven by a script of input commands (see ScriptCommand.h). Each frame builds
// the draw list; pixels are made only for `shot`.

#include "engine/platform/Application.h"
#include "engine/platform/RunOptions.h"
#include "engine/platform/ScriptTarget.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace eng {
class Application;
class OffscreenCanvas;
class VirtualClock;
} // namespace eng

namespace eng::platform {

class HeadlessHost final : public ScriptTarget {
public:
    // The clock, random source, audio and launchers are installed here; the
    // application is borrowed.
    HeadlessHost(Application& application, const RunOptions& options);
    ~HeadlessHost() override;

    // Launches the game and runs the script (or standard input); the exit status.
    int run();

    void runFrame() override;
    void touchDown(int finger, Vec2 designPoint) override;
    void touchMove(int finger, Vec2 designPoint) override;
    void touchUp(int finger, Vec2 designPoint) override;
    void backKey() override;
    void pressKey(KeyCode code) override;
    void dropFile(const std::string& path) override { application_.fileDropped(path); }
    std::string enterBackground() override;
    void enterForeground() override;
    void advanceClock(double seconds) override;
    std::string saveShot(const std::string& path) override;
    std::string saveDump(const std::string& path, const std::vector<std::string>& classesLeftOut) override;
    std::string typeText(const std::string& text) override;
    void queueSocialPostAnswer(bool succeeds) override;
    std::string quit() override;
    void crash() override;
    std::string takeRefusedExit() override;
    [[nodiscard]] bool hasGameEnded() const override;

    // The status of a run whose script cannot be read (a directory, no permission).
    static constexpr int kUnreadableScriptStatus = 2;
    // The status of a run whose last save before the end failed.
    static constexpr int kExitSaveFailedStatus = 1;

private:
    void updateView();

    Application& application_;
    RunOptions options_;
    std::shared_ptr<VirtualClock> clock_;
    DrawList drawList_;
    bool frameBuilt_ = false;
    std::unique_ptr<OffscreenCanvas> canvas_;
    bool quit_ = false;
};

} // namespace eng::platform
