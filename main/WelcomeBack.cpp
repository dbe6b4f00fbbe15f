/*
 * Collects the summaries of absences and tells them in one popup. A settlement joins the open
 * popup if there is one, otherwise the summary that waits; showIfDue later takes the waiting one
 * and queues a popup for it. The rows and the note are worked out from the summary alone, apart
 * from the goal after the clear, so an open popup can be refilled at any time.
 */
#include "main/WelcomeBack.h"

#include "engine/scene/Node.h"
#include "main/RunSummary.h"
#include "state/GameSettings.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "widgets/GrantPopupQueue.h"
#include "widgets/SummaryPopup.h"

namespace {

constexpr int kGameClearedFlag = 5;

std::string times(long long count) { return formatNumber(static_cast<double>(count), NumberStyle::Full) + "回"; }

} // namespace

void WelcomeBack::settled(const AwaySummary& summary)
{
    // Until the player has closed it, the popup tells every absence since it opened.
    if (popup_ && !popup_->isClosing()) {
        // The popup is rebuilt from the running total, not from the new summary alone.
        shown_.add(summary);
        popup_->showRows(rowsOf(shown_), noteOf(shown_));
        return;
    }
    if (waiting_)
        waiting_->add(summary);
    else
        waiting_ = summary;
}

void WelcomeBack::showIfDue(eng::Node& scene, bool screenFree)
{
    if (!waiting_ || !screenFree) return;
    const AwaySummary summary = *waiting_;
    // Taken out before the checks below, so an absence that is not told does not add to the next
    // one.
    waiting_.reset();
    // A short absence, or a player who turned the welcome off, is not told anything;
    // the next return starts afresh.
    if (!summary.worthTelling() || !GameSettings::isWelcomeBackOn()) return;
    SummaryPopup* popup = SummaryPopup::create(kTitle, rowsOf(summary), noteOf(summary));
    if (!popup) return;
    shown_ = summary;
    // Held here so that a later settlement can still ask the popup whether it is closing.
    popup_ = eng::Retained<SummaryPopup>(popup);
    GrantPopupQueue::show(scene, popup);
}

std::vector<std::pair<std::string, std::string>> WelcomeBack::rowsOf(const AwaySummary& summary)
{
    std::vector<std::pair<std::string, std::string>> rows;
    rows.emplace_back("るすにしていた時間", formatDuration(summary.awayMs / 1000));
    rows.emplace_back("ふえたピース", "+" + formatNumber(summary.peaceGained, NumberStyle::Short));
    if (summary.raids > 0) rows.emplace_back("オオカミがきた回数", times(summary.raids));
    // The charges left are told only when the guard stopped a raid.
    if (summary.raidsGuarded > 0) {
        rows.emplace_back("王子のガードでふせいだ", times(summary.raidsGuarded));
        rows.emplace_back("のこりのガード", std::to_string(summary.guardChargesLeft) + "回分");
    }
    if (summary.peaceLost >= 1.0)
        rows.emplace_back("オオカミにとられたピース", "-" + formatNumber(summary.peaceLost, NumberStyle::Short));
    if (summary.raresWaiting > 0)
        rows.emplace_back("フィールドのレアキャラ", std::to_string(summary.raresWaiting) + "人");
    return rows;
}

std::string WelcomeBack::noteOf(const AwaySummary& summary)
{
    // The first match wins. Three raids, all guarded, give no guard advice even with no charges
    // left.
    if (summary.raids > summary.raidsGuarded && summary.guardChargesLeft == 0)
        return "王子のガードがあれば オオカミをふせげるよ";
    if (summary.raresWaiting > 0) return "レアキャラをタップしてつかまえよう！";
    // After the clear, each return says what is left to do.
    if (progress().getGameFlag(kGameClearedFlag) == 1) return RunSummary::nextGoal();
    return "";
}
