#pragma once
// The welcome back after an absence of ten minutes or more: once per return, a popup
// says how long the player was away and what happened meanwhile (AwaySummary). It
// waits while the screen is taken (a tutorial, a story, a battle, the ending, a clear
// popup) and opens as soon as free play is back; a second settlement before the
// player has seen the first (a return counted twice, a second return while it waits
// or shows) is added to the same popup, so one return never shows two. Off when
// GameSettings::isWelcomeBackOn says so.

#include "engine/base/Retained.h"
#include "main/AwaySummary.h"
#include "widgets/SummaryPopup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Node;
}

class WelcomeBack {
public:
    static constexpr const char* kTitle = "おかえりなさい";

    // A settlement's summary.
    void settled(const AwaySummary& summary);
    // Opens the popup in `scene` when a summary waits and `screenFree` (after any
    // popup that gives the player something, GrantPopupQueue).
    void showIfDue(eng::Node& scene, bool screenFree);

    [[nodiscard]] bool isWaiting() const { return waiting_.has_value(); }

    // The popup's rows and note for a summary (only what happened has a row).
    static std::vector<std::pair<std::string, std::string>> rowsOf(const AwaySummary& summary);
    static std::string noteOf(const AwaySummary& summary);

private:
    std::optional<AwaySummary> waiting_;
    // The popup shown or queued, and what it shows, to add a later settlement to.
    eng::Retained<SummaryPopup> popup_;
    AwaySummary shown_;
};
