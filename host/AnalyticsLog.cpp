#include "host/AnalyticsLog.h"

#include "engine/io/Clock.h"

#include <nlohmann/json.hpp>

namespace {

// Keys in the order they are set, as the lines have always been written.
using Report = nlohmann::ordered_json;

// A name that is not valid UTF-8 still makes a line that parses (U+FFFD in its place).
std::string lineOf(const Report& report) { return report.dump(-1, ' ', false, Report::error_handler_t::replace); }

} // namespace

bool AnalyticsLog::open(const std::string& path) { return file_.open(path); }

void AnalyticsLog::openConsole() { file_.useStandardOutput(); }

void AnalyticsLog::screen(const std::string& name)
{
    Report report;
    report["time_ms"] = eng::Clock::current().nowMs();
    report["screen"] = name;
    file_.append(lineOf(report));
}

void AnalyticsLog::event(const std::string& category, const std::string& action, const std::string& label,
                         const std::string& value)
{
    Report report;
    report["time_ms"] = eng::Clock::current().nowMs();
    report["category"] = category;
    report["action"] = action;
    report["label"] = label;
    report["value"] = value;
    file_.append(lineOf(report));
}
