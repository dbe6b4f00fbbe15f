#pragma once
// Placeholder application until the game frame arrives: picks the design
// resolution from the window and runs an empty scene, so the program starts in a
// window and headless. The game's own delegate replaces this file.

#include "engine/platform/Application.h"

class AppDelegate final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
