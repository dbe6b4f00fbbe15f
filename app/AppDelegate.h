#pragma once
// The game's answers to the application lifecycle: the design resolution and the
// splash at launch, the markers and the save when the game leaves the screen and
// comes back, and the save when the window closes.

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

#include <string>

class AppDelegate final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
    void settlePendingWrites() override;
    [[nodiscard]] eng::ValueMap storeSnapshot() const override;
    // The name and the line under it on the splash.
    [[nodiscard]] std::string windowTitle() const override { return "peace ― こびとの国のものがたり"; }
    [[nodiscard]] std::string getSaveFailure() const override;
    std::string takeRefusedExit() override;
    [[nodiscard]] std::string windowIconPath() const override { return "icons/peace_256.png"; }
    [[nodiscard]] std::string exportSaveTo(const std::string& path) override;
    [[nodiscard]] std::string importSaveFrom(const std::string& path) override;
    void fileDropped(const std::string& path) override;
    // $XDG_STATE_HOME/peace/peace.log (~/.local/state/peace/peace.log by default).
    [[nodiscard]] std::string logFilePath() const override;

    // 640 × 960 for windows wider than 2 : 3 (tablets aside), else the tall 640 × 1136.
    static eng::Size chooseDesignResolution(const eng::Size& windowSize);
};
