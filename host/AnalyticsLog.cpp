#include "host/AnalyticsLog.h"

#include "engine/base/Log.h"
#include "engine/io/Clock.h"
#include "engine/platform/JsonWriter.h"

AnalyticsLog::~AnalyticsLog()
{
    if (file_) std::fclose(file_);
}

bool AnalyticsLog::open(const std::string& path)
{
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) eng::logOnce("analytics:" + path, "cannot write analytics to " + path);
    return file_ != nullptr;
}

void AnalyticsLog::screen(const std::string& name)
{
    eng::platform::JsonWriter json;
    json.beginObject().key("time_ms").value(eng::Clock::current().nowMs()).key("screen").value(name).endObject();
    append(json.str());
}

void AnalyticsLog::event(const std::string& category, const std::string& action, const std::string& label,
                         const std::string& value)
{
    eng::platform::JsonWriter json;
    json.beginObject()
        .key("time_ms")
        .value(eng::Clock::current().nowMs())
        .key("category")
        .value(category)
        .key("action")
        .value(action)
        .key("label")
        .value(label)
        .key("value")
        .value(value)
        .endObject();
    append(json.str());
}

void AnalyticsLog::append(const std::string& line)
{
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Each report is complete on disk even if the program ends abruptly.
    std::fflush(file_);
}
