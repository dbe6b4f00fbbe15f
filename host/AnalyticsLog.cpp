#include "host/AnalyticsLog.h"

#include "engine/base/Log.h"
#include "engine/io/Clock.h"

#include <nlohmann/json.hpp>

namespace {

// Keys in the order they are set, as the lines have always been written.
using Report = nlohmann::ordered_json;

// A name that is not valid UTF-8 still makes a line that parses (U+FFFD in its place).
std::string lineOf(const Report& report) { return report.dump(-1, ' ', false, Report::error_handler_t::replace); }

} // namespace

AnalyticsLog::~AnalyticsLog()
{
    if (file_ && ownsFile_) std::fclose(file_);
}

bool AnalyticsLog::open(const std::string& path)
{
    if (file_ && ownsFile_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    ownsFile_ = file_ != nullptr;
    if (!file_) eng::logOnce("analytics:" + path, "cannot write analytics to " + path);
    return file_ != nullptr;
}

void AnalyticsLog::openConsole()
{
    if (file_ && ownsFile_) std::fclose(file_);
    file_ = stdout;
    ownsFile_ = false;
}

void AnalyticsLog::screen(const std::string& name)
{
    Report report;
    report["time_ms"] = eng::Clock::current().nowMs();
    report["screen"] = name;
    append(lineOf(report));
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
    append(lineOf(report));
}

void AnalyticsLog::append(const std::string& line)
{
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Each report is complete on disk even if the program ends abruptly.
    std::fflush(file_);
}
