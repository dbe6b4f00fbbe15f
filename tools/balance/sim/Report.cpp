#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr double kDay = 24 * 60 * 60;

std::string wallTime(double seconds)
{
    char text[32];
    int minutes = static_cast<int>(seconds / 60);
    std::snprintf(text, sizeof text, "%dd %02d:%02d", minutes / 1440, minutes / 60 % 24, minutes % 60);
    return text;
}

const AreaClear* clearOf(const PlayerRun& run, int area)
{
    for (const auto& clear : run.clears)
        if (clear.area == area) return &clear;
    return nullptr;
}

} // namespace

void printTable(const std::vector<PlayerRun>& runs)
{
    std::printf("area");
    for (const auto& run : runs)
        std::printf(" | %2d min/day: cleared at   played", run.minutesPerDay);
    std::printf("\n");
    for (int area = 1; area <= 12; ++area) {
        std::printf("%4d", area);
        for (const auto& run : runs) {
            if (const auto* clear = clearOf(run, area))
                std::printf(" | %21s %6.1f min", wallTime(clear->wallSeconds).c_str(), clear->onlineSeconds / 60);
            else
                std::printf(" | %21s %10s", "not yet", "");
        }
        std::printf("\n");
    }
}

bool printTargets(const PlayerRun& active)
{
    bool met = true;
    auto verdict = [&met](bool ok, const char* what) {
        std::printf("%s %s\n", ok ? "meets " : "MISSES", what);
        met = met && ok;
    };
    verdict(active.tutorialBattleSeconds >= 0 && active.tutorialBattleSeconds <= 600,
            "the tutorial battle is won inside 10 minutes");
    const auto* last = clearOf(active, 12);
    double days = last ? last->wallSeconds / kDay : 1e9;
    std::printf("       the active player clears the game in %.2f days\n", days);
    verdict(days >= 5 && days <= 10, "the whole game clears in 5-10 days for the active player");
    // Time played per area: a one-minute floor keeps the first areas' seconds out of it.
    bool steady = true;
    for (std::size_t i = 1; i < active.clears.size(); ++i)
        if (active.clears[i].onlineSeconds > 2 * std::max(60.0, active.clears[i - 1].onlineSeconds)) {
            std::printf("       area %d is played %.1f min after %.1f min for area %d\n", active.clears[i].area,
                        active.clears[i].onlineSeconds / 60, active.clears[i - 1].onlineSeconds / 60,
                        active.clears[i - 1].area);
            steady = false;
        }
    verdict(steady, "no area takes more than twice the play time of the one before");
    return met;
}

void writePlot(const std::vector<PlayerRun>& runs, const std::string& path)
{
    const char* colours[] = {"#d0453a", "#3a78d0", "#3aa05a"};
    const double width = 640, height = 400, left = 60, bottom = 40, top = 30;
    double maxDays = 1;
    for (const auto& run : runs)
        for (const auto& clear : run.clears)
            maxDays = std::max(maxDays, clear.wallSeconds / kDay);
    auto x = [&](int area) { return left + (width - left - 20) * area / 12.0; };
    auto y = [&](double days) { return height - bottom - (height - bottom - top) * days / maxDays; };
    std::ofstream svg(path);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << width / 2 << "\" y=\"18\" text-anchor=\"middle\">Days to clear each area</text>\n";
    for (int area = 0; area <= 12; ++area)
        svg << "<text x=\"" << x(area) << "\" y=\"" << height - bottom + 16 << "\" text-anchor=\"middle\">" << area
            << "</text>\n";
    for (int tick = 0; tick <= 5; ++tick) {
        double days = maxDays * tick / 5;
        svg << "<line x1=\"" << left << "\" x2=\"" << width - 20 << "\" y1=\"" << y(days) << "\" y2=\"" << y(days)
            << "\" stroke=\"#ddd\"/><text x=\"" << left - 6 << "\" y=\"" << y(days) + 4 << "\" text-anchor=\"end\">"
            << static_cast<int>(days * 10) / 10.0 << "</text>\n";
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
        svg << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << colours[r % 3] << "\" points=\"" << x(0) << ","
            << y(0);
        for (const auto& clear : runs[r].clears)
            svg << " " << x(clear.area) << "," << y(clear.wallSeconds / kDay);
        svg << "\"/>\n<text x=\"" << left + 10 << "\" y=\"" << top + 16 * (r + 1) << "\" fill=\"" << colours[r % 3]
            << "\">" << runs[r].minutesPerDay << " minutes a day</text>\n";
    }
    svg << "</svg>\n";
}
