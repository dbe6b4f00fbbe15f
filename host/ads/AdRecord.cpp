/*
 * Turns each advertising change into one JSON line and appends it to a file in the writable
 * directory.
 */
#include "host/ads/AdRecord.h"

#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"

#include <nlohmann/json.hpp>

void AdRecord::note(const std::string& ad, const std::string& network, const std::string& spot, bool shown, bool drawn)
{
    const std::string path = eng::FileUtils::getInstance().getWritablePath() + kFileName;
    // Opened on first use, and again after the writable directory changed.
    if (path != file_.path()) file_.open(path);
    // A failed open still stores the path, so it is not tried again until the directory changes.
    if (!file_.isOpen()) return;
    nlohmann::ordered_json line{{"time_ms", eng::Clock::current().nowMs()},
                                {"ad", ad},
                                {"network", network},
                                {"spot", spot},
                                {"shown", shown},
                                {"drawn", drawn}};
    // Indent -1 keeps the object on one line; invalid UTF-8 is replaced, where the default handler
    // would throw.
    file_.append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}
