#pragma once
// The analytics reports of this machine: one JSON object per line appended to a
// file in the writable directory, so a run can be looked at (or checked by a test)
// afterwards. {"time_ms": N, "screen": NAME} for a screen view and
// {"time_ms": N, "category": …, "action": …, "label": …, "value": …} for an event.
// In the browser the lines go to the page's console instead. The file keeps its
// last few megabytes (JsonLinesFile).

#include "host/JsonLinesFile.h"

#include <string>

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsLog() = default;
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Appends to `path` from now on; false when the file cannot be opened (reports are
    // then dropped, and the failure is logged once).
    bool open(const std::string& path);
    // Writes to standard output from now on (the browser's console in the page).
    void openConsole();
    [[nodiscard]] bool isOpen() const { return file_.isOpen(); }

    void screen(const std::string& name);
    void event(const std::string& category, const std::string& action, const std::string& label,
               const std::string& value);

private:
    JsonLinesFile file_;
};
