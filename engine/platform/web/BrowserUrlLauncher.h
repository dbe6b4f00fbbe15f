#pragma once
// Opens web addresses in a new browser tab, detached from the game's page.

#include "engine/ui/UrlLauncher.h"

namespace eng::platform {

class BrowserUrlLauncher final : public ui::UrlLauncher {
public:
    // Only http and https addresses (isWebAddress); false for anything else.
    bool open(const std::string& address) override;
};

} // namespace eng::platform
