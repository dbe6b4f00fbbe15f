#pragma once
// What the command line and a test script say of this machine's stand-in ad
// networks, over the game's own settings: whether they draw at all (`--no-ads`),
// and how their loads fail (`--ad-fail FAILURE`, the script's `ad-fail FAILURE`), where
// FAILURE is `none` (every load succeeds), `imobile:REASON` (i-mobile loads fail with
// REASON, for example NETWORK or AD_NOT_READY) or `nend:N` (nend loads fail with
// status N, 1 … 4). A failure applies to the loads that end after it is set.

#include "engine/platform/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>

struct AdFailure {
    // Empty: i-mobile loads succeed.
    std::string imobileReason;
    // 0: nend loads succeed.
    int nendStatus = 0;
};

class AdStandInOptions {
public:
    static AdStandInOptions& current();

    // Unset leaves the choice to the settings.
    std::optional<bool> drawn;
    std::optional<AdFailure> failure;

    // Reads FAILURE; nothing when it is not understood.
    static std::optional<AdFailure> parseFailure(std::string_view failure);
    // The script's `ad-fail FAILURE`, for the headless host.
    static eng::platform::ScriptExtensions scriptCommands();
    void clear()
    {
        drawn.reset();
        failure.reset();
    }

private:
    AdStandInOptions() = default;
};
