/*
 * Turns finished runs into a console table and an SVG line chart, reading the runs without
 * changing them. The table has a row per area and a group of columns per run; the chart sets the
 * wall time of a clear against its area number. Spans between clears come from areaTimes, whose
 * entries stand in the order of the run's clears, so a clear's position also finds its time.
 */
#include "Report.h"

#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr double kDay = 24 * 60 * 60;

// Cuts the seconds to whole minutes before splitting them: 93784 s become 1563 minutes, printed as
// 1d 02:03.
std::string wallTime(double seconds)
{
    char text[32];
    int minutes = static_cast<int>(seconds / 60);
    std::snprintf(text, sizeof text, "%dd %02d:%02d", minutes / 1440, minutes / 60 % 24, minutes % 60);
    return text;
}

// The result points into run.clears, which must stay unchanged while it is in use; nullptr means
// the run never cleared the area.
const AreaClear* clearOf(const PlayerRun& run, int area)
{
    for (const auto& clear : run.clears)
        if (clear.area == area) return &clear;
    return nullptr;
}

// Minutes within a visit, whole days for an area that spanned visits.
std::string took(const AreaTime& time)
{
    char text[32];
    if (time.visitsApart > 0)
        std::snprintf(text, sizeof text, "%d day%s", time.visitsApart, time.visitsApart > 1 ? "s" : "");
    else
        std::snprintf(text, sizeof text, "%.1f min", time.seconds / 60);
    return text;
}

} // namespace

void printTable(const std::vector<PlayerRun>& runs)
{
    std::printf("area");
    for (const auto& run : runs)
        std::printf(" | %2d min/day: cleared at       took  played", run.minutesPerDay);
    std::printf("\n");
    std::vector<std::vector<AreaTime>> times;
    for (const auto& run : runs)
        times.push_back(areaTimes(run));
    for (int area = 1; area <= 12; ++area) {
        std::printf("%4d", area);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const auto* clear = clearOf(runs[r], area);
            if (!clear) {
                std::printf(" | %23s %17s", "not yet", "");
                continue;
            }
            // The pointer's distance from the start of the vector is the clear's index, which
            // areaTimes shares.
            const AreaTime& time = times[r][static_cast<std::size_t>(clear - runs[r].clears.data())];
            std::printf(" | %23s %9s %5.1fm", wallTime(clear->wallSeconds).c_str(), took(time).c_str(),
                        clear->onlineSeconds / 60);
        }
        std::printf("\n");
    }
}

bool writePlot(const std::vector<PlayerRun>& runs, const std::string& path)
{
    const char* colours[] = {"#d0453a", "#3a78d0", "#3aa05a"};
    const double width = 640, height = 400, left = 60, bottom = 40, top = 30;
    // Starting at one day keeps the divisor in y above zero when no run has a clear.
    double maxDays = 1;
    for (const auto& run : runs)
        for (const auto& clear : run.clears)
            maxDays = std::max(maxDays, clear.wallSeconds / kDay);
    // Area 0 lands at 60 and area 12 at 620. SVG counts y downwards, so day 0 sits at 360 and
    // maxDays at 30.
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
        // The line is drawn at the exact value, while its label is cut to one decimal: with
        // maxDays 7.3 the first tick stands at 1.46 and reads 1.4.
        double days = maxDays * tick / 5;
        svg << "<line x1=\"" << left << "\" x2=\"" << width - 20 << "\" y1=\"" << y(days) << "\" y2=\"" << y(days)
            << "\" stroke=\"#ddd\"/><text x=\"" << left - 6 << "\" y=\"" << y(days) + 4 << "\" text-anchor=\"end\">"
            << static_cast<int>(days * 10) / 10.0 << "</text>\n";
    }
    // Lines begin at area 0, day 0, because wall times count from the start of the game. Colours
    // repeat from the fourth run on.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        svg << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << colours[r % 3] << "\" points=\"" << x(0) << ","
            << y(0);
        for (const auto& clear : runs[r].clears)
            svg << " " << x(clear.area) << "," << y(clear.wallSeconds / kDay);
        svg << "\"/>\n<text x=\"" << left + 10 << "\" y=\"" << top + 16 * (r + 1) << "\" fill=\"" << colours[r % 3]
            << "\">" << runs[r].minutesPerDay << " minutes a day</text>\n";
    }
    svg << "</svg>\n";
    // A failed open leaves the stream in a failed state that later output does not reset, so one
    // test at the end covers it.
    return static_cast<bool>(svg);
}
