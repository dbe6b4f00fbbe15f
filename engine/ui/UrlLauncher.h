#pragma once
// Opens web addresses outside the game. Only absolute http and https addresses are
// accepted; anything else (a file path, another scheme, control characters) is
// refused, so data can never make the launcher run or open something local.
// The desktop host installs the system-browser launcher, the headless host a
// recorder; until one is installed addresses are recorded.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

// True for "http://HOST…" or "https://HOST…" (scheme in any case) without blanks
// or control characters.
bool isWebAddress(std::string_view address);

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    static UrlLauncher& current();
    // Takes ownership; null puts a fresh recorder in place.
    static void install(std::unique_ptr<UrlLauncher> launcher);

    // False when the address was refused or could not be handed on.
    virtual bool open(const std::string& address) = 0;
};

// Starts `xdg-open ADDRESS` directly (no shell) and does not wait for the browser.
// Only an `xdg-open` in an absolute directory of PATH is run (never one in the
// working directory); false when there is none or it cannot be started.
class SystemBrowserLauncher final : public UrlLauncher {
public:
    bool open(const std::string& address) override;
};

// Keeps the accepted addresses in order; opens nothing.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool open(const std::string& address) override;
    [[nodiscard]] const std::vector<std::string>& openedAddresses() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace eng::ui
