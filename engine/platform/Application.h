#pragma once
// The game's side of the application lifecycle. The game derives its delegate from
// this and creates one instance; the host (desktop or headless) finds it through
// `getInstance` and calls the hooks as the operating system reports the changes.

#include "engine/base/Value.h"

#include <string>

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one instance, or null before the game made it.
    static Application* getInstance();

    // The host is ready (window or headless loop, director): build the first scene.
    // Returning false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The game went out of sight (window minimised, app switched away).
    virtual void applicationDidEnterBackground() = 0;
    // The game is about to come back.
    virtual void applicationWillEnterForeground() = 0;
    // The window is being closed or the scripted run quits: save what must survive.
    virtual void applicationWillTerminate() {}
    // Waits for writes already handed to background threads (a scripted crash, so
    // that what reaches the disk does not depend on the machine's speed).
    virtual void settlePendingWrites() {}
    // Why the latest save of the game's state did not reach the disk; empty when it did.
    [[nodiscard]] virtual std::string getSaveFailure() const { return {}; }
    // Why the game's own exit (its quit button or back key) was refused since the
    // last call, because the save before it failed; empty when none was.
    virtual std::string takeRefusedExit() { return {}; }
    // What a headless `dump` shows of the saved state: maps under "int", "double",
    // "bool" and "string" (the game's store); empty by default.
    [[nodiscard]] virtual ValueMap storeSnapshot() const { return {}; }
    // The desktop window's title (UTF-8); by default the program's file name.
    [[nodiscard]] virtual std::string windowTitle() const;
    // The window's icon, a picture under the resource root; empty for none.
    [[nodiscard]] virtual std::string windowIconPath() const { return {}; }

    // Saves carried between machines (`--export FILE`, `--import FILE`, a file dropped
    // onto the window). The first two run before the game starts and answer why they
    // could not be done, empty when they were; the game may ask before it takes a
    // dropped file in.
    [[nodiscard]] virtual std::string exportSaveTo(const std::string& /*path*/) { return "this game keeps no save"; }
    [[nodiscard]] virtual std::string importSaveFrom(const std::string& /*path*/) { return "this game keeps no save"; }
    virtual void fileDropped(const std::string& /*path*/) {}
    // Where the window's host also writes its messages (empty: only to the terminal).
    [[nodiscard]] virtual std::string logFilePath() const { return {}; }
};

} // namespace eng
