// The real window on a private X display (Xvfb with a window manager), played
// through xdotool: how much of one processor core the game takes on the main
// screen over 10 s focused, 10 s while another program has the focus and 5 s
// minimised, and how much memory the window holds. Figures:
//   window_cpu_focused     share of one core on the main screen with the focus
//   window_cpu_unfocused   share of one core while another window has the focus
//   window_cpu_minimised   share of one core while minimised
// printed beside: the X server's share, the window's resident
// and peak memory. Where no display server can be started it says so in one line
// and skips (tools/desktop/measure-window installs Xvfb, openbox and xdotool).
//
// With `--shots DIR` it also walks through what a desktop player does and leaves a
// picture of each step in DIR: the question of Escape and もどる, M (the settings
// file is read back), F11, a wide and a tall window, minimise and restore, and the
// close, which must save and end with status 0.

#include "app/QuitQuestionLayer.h"
#include "engine/io/Clock.h"
#include "engine/io/Plist.h"
#include "engine/platform/PlayerSettings.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/Report.h"
#include "support/StartedGame.h"
#include "support/XSession.h"
#include "tests/support/StartedGameSave.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr double kMeasureSeconds = 10.0;
constexpr double kMinimisedSeconds = 5.0;
// The splash's start button on the tall design.
constexpr float kStartX = 320.f;
constexpr float kStartY = 368.f;

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The share of one core `pid` used over the next `seconds`, with the X server's beside it.
std::pair<double, double> shareOver(pid_t pid, pid_t server, double seconds)
{
    const double gameBefore = bench::cpuSeconds(pid);
    const double serverBefore = bench::cpuSeconds(server);
    const auto start = std::chrono::steady_clock::now();
    pause(seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {100.0 * (bench::cpuSeconds(pid) - gameBefore) / wall,
            100.0 * (bench::cpuSeconds(server) - serverBefore) / wall};
}

struct Geometry {
    int width = 0;
    int height = 0;
};

std::optional<Geometry> geometryOf(const bench::XSession& x, const std::string& window)
{
    const auto shell = x.xdotool("getwindowgeometry --shell " + window);
    if (!shell) return std::nullopt;
    Geometry g;
    std::istringstream lines(*shell);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("WIDTH=", 0) == 0) g.width = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) g.height = std::stoi(line.substr(7));
    }
    return g;
}

// A design point of the tall design as a point of the window, letterbox included.
std::string windowPoint(const Geometry& g, eng::Vec2 design)
{
    const float scale = std::min(g.width / 640.f, g.height / 1136.f);
    const float left = (g.width - 640.f * scale) / 2.f;
    const float top = (g.height - 1136.f * scale) / 2.f;
    return std::to_string(std::lround(left + design.x * scale)) + " " +
           std::to_string(std::lround(top + (1136.f - design.y) * scale));
}

bool click(const bench::XSession& x, const std::string& window, eng::Vec2 design)
{
    const auto g = geometryOf(x, window);
    return g && x.xdotool("mousemove --window " + window + " " + windowPoint(*g, design) + " click 1");
}

class Walkthrough {
public:
    Walkthrough(bench::XSession& x, std::string window, std::string shots, std::string saves)
        : x_(x), window_(std::move(window)), shots_(std::move(shots)), saves_(std::move(saves))
    {
    }

    void shot(const std::string& name) const
    {
        const auto screen = x_.screen();
        const std::string path = shots_ + "/" + name + ".png";
        if (screen && eng::saveImagePng(*screen, path)) std::printf("  shot %s\n", path.c_str());
    }

    void key(const std::string& key, double settle = 0.6) const
    {
        x_.xdotool("key --window " + window_ + " " + key);
        pause(settle);
    }

    void questionAndBack() const
    {
        key("Escape");
        shot("question");
        const eng::Vec2 back = QuitQuestionLayer::backButtonPosition({640.f, 1136.f});
        click(x_, window_, back);
        pause(0.6);
        shot("after-back");
    }

    void mute() const
    {
        key("m");
        const bool muted = eng::platform::PlayerSettings::load(saves_).muted;
        key("m");
        const bool unmuted = !eng::platform::PlayerSettings::load(saves_).muted;
        std::printf("  M: %s, again: %s\n", muted ? "muted (kept in the settings file)" : "NOT MUTED",
                    unmuted ? "sound back" : "STILL MUTED");
    }

    void fullscreenAndSizes() const
    {
        key("F11", 1.0);
        shot("fullscreen");
        key("F11", 1.0);
        for (const auto& [name, size] : {std::pair{"wide", "1200 600"}, std::pair{"tall", "420 1000"}}) {
            x_.xdotool("windowsize --sync " + window_ + " " + size);
            pause(1.0);
            shot(name);
        }
    }

private:
    bench::XSession& x_;
    std::string window_;
    std::string shots_;
    std::string saves_;
};

std::string shotsFolder(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--shots") return argv[i + 1];
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const std::string missing = bench::missingDisplayTools();
    if (!missing.empty()) {
        std::printf("bench: window_cpu skipped: no display server can be started here (missing %s; "
                    "tools/desktop/measure-window installs them)\n",
                    missing.c_str());
        return 0;
    }
    auto x = bench::XSession::start();
    if (!x) {
        std::printf("bench: window_cpu skipped: Xvfb or the window manager did not start\n");
        return 0;
    }
    const std::string shots = shotsFolder(argc, argv);
    if (!shots.empty()) std::filesystem::create_directories(shots);

    // A game past its tutorials, saved as of now, so the splash leads to the main screen.
    const auto game = bench::StartedGame::create(3);
    fixture::writeStartedGame(3, eng::RealClock().nowMs());
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    StorageManager::getInstance()->saveInt(savekeys::kNextScene, 1);
    StorageManager::getInstance()->save();
    StorageManager::getInstance()->flush();
    const pid_t peace = x->launch({PEACE_BENCH_GAME, "--save-dir", game.saveDir, "--resources", PEACE_BENCH_RESOURCES},
                                  {"SDL_AUDIODRIVER=dummy"});
    const auto found = x->xdotool("search --sync --onlyvisible --pid " + std::to_string(peace));
    if (peace <= 0 || !found) {
        std::printf("the game's window did not open\n");
        return 1;
    }
    const std::string window = found->substr(0, found->find('\n'));
    Walkthrough walk(*x, window, shots, game.saveDir);
    pause(1.0);
    if (!shots.empty()) walk.shot("splash");
    click(*x, window, {kStartX, kStartY});
    pause(4.0); // the cross-fade to the main screen, the ads load

    x->xdotool("windowactivate --sync " + window);
    pause(1.0);
    if (!shots.empty()) walk.shot("main-focused");
    const auto [focused, serverFocused] = shareOver(peace, x->serverPid(), kMeasureSeconds);

    const pid_t other = x->launch({"xlogo"});
    const auto otherWindow = x->xdotool("search --sync --onlyvisible --pid " + std::to_string(other));
    if (otherWindow) x->xdotool("windowactivate --sync " + otherWindow->substr(0, otherWindow->find('\n')));
    pause(1.0);
    const auto active = x->xdotool("getactivewindow");
    if (!active || active->substr(0, active->find('\n')) == window)
        std::printf("  (the other window did not take the focus)\n");
    if (!shots.empty()) walk.shot("unfocused");
    const auto [unfocused, serverUnfocused] = shareOver(peace, x->serverPid(), kMeasureSeconds);

    x->xdotool("windowactivate --sync " + window);
    x->xdotool("windowminimize --sync " + window);
    pause(1.0);
    const auto [minimised, serverMinimised] = shareOver(peace, x->serverPid(), kMinimisedSeconds);
    x->xdotool("windowactivate --sync " + window);
    pause(1.0);
    if (!shots.empty()) walk.shot("restored");

    std::printf("  (focused: %.1f %% of one core, the X server %.1f %%; unfocused: the X server %.1f %%; "
                "minimised: the X server %.1f %%)\n",
                focused, serverFocused, serverUnfocused, serverMinimised);
    std::printf("  (the window's memory: %.0f MB resident, %.0f MB at its peak)\n",
                bench::statusMegabytes(peace, "VmRSS:"), bench::statusMegabytes(peace, "VmHWM:"));
    bench::report("window_cpu_focused", focused, "%", "<=", 35);
    bench::report("window_cpu_unfocused", unfocused, "%", "<=", 10);
    bench::report("window_cpu_minimised", minimised, "%", "<=", 1);

    if (!shots.empty()) {
        walk.questionAndBack();
        walk.mute();
        walk.fullscreenAndSizes();
    }
    // Closing the window (the window manager's close, Alt+F4) saves and ends.
    const auto savedBefore = std::filesystem::last_write_time(game.saveDir + StorageManager::kDoubleFile);
    x->xdotool("windowactivate --sync " + window);
    x->xdotool("key --window " + window + " alt+F4");
    const int status = bench::waitForExit(peace, 10.0);
    const bool saved = std::filesystem::last_write_time(game.saveDir + StorageManager::kDoubleFile) > savedBefore;
    std::printf("  closed: exit status %d, %s\n", status, saved ? "the save was written" : "NOT SAVED");
    game.cleanUp();
    return status == 0 && saved ? 0 : 1;
}
