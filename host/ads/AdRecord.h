#pragma once
// What the stand-in ad networks showed, one JSON object a line appended to
// "ads.jsonl" in the writable directory, so a run without a screen (or with the
// ads turned off) can be checked afterwards:
// {"time_ms": N, "ad": "banner" | "wall" | "icons" | "interstitial" | "wall_menu",
//  "network": …, "spot": …, "shown": bool, "drawn": bool}
// The file keeps its last few megabytes (JsonLinesFile).

#include "host/JsonLinesFile.h"

#include <string>

class AdRecord {
public:
    static constexpr const char* kFileName = "ads.jsonl";

    AdRecord() = default;
    AdRecord(const AdRecord&) = delete;
    AdRecord& operator=(const AdRecord&) = delete;

    // One line; the file is opened on first use (and again after the writable
    // directory changed). Nothing is written when it cannot be opened.
    void note(const std::string& ad, const std::string& network, const std::string& spot, bool shown, bool drawn);

private:
    JsonLinesFile file_;
};
