/*
 * Turns each change of an advertisement into one JSON line, through a file handle kept between
 * calls and reopened when the writable path changes.
 */
#include "host/ads/AdRecord.h"

#include "engine/base/Log.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"

#include <nlohmann/json.hpp>

AdRecord::~AdRecord()
{
    if (file_) std::fclose(file_);
}

void AdRecord::note(const std::string& ad, const std::string& network, const std::string& spot, bool shown, bool drawn)
{
    const std::string path = eng::FileUtils::getInstance().getWritablePath() + kFileName;
    if (path != path_) {
        if (file_) std::fclose(file_);
        // Kept even if the open below fails, so a path that cannot be written is tried once, not
        // on every note.
        path_ = path;
        file_ = std::fopen(path.c_str(), "a");
        if (!file_) eng::logOnce("ads:" + path, "cannot write the ad record to " + path);
    }
    if (!file_) return;
    nlohmann::ordered_json line{{"time_ms", eng::Clock::current().nowMs()},
                                {"ad", ad},
                                {"network", network},
                                {"spot", spot},
                                {"shown", shown},
                                {"drawn", drawn}};
    // With the replace handler, invalid UTF-8 in a name becomes a replacement character; the
    // default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}
