#include "engine/platform/web/BrowserUrlLauncher.h"

#include <emscripten.h>

namespace eng::platform {

namespace {

// "noopener": the new tab gets no handle on the game's page.
EM_JS(int, openTab, (const char* address), {
    // With noopener the browser hands back null even when the tab opened, so
    // there is nothing to check.
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    return 1;
});

} // namespace

bool BrowserUrlLauncher::open(const std::string& address)
{
    if (!ui::isWebAddress(address)) return false;
    return openTab(address.c_str()) != 0;
}

} // namespace eng::platform
