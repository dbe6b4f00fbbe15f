#include "host/ads/AdStandInOptions.h"

#include <algorithm>

AdStandInOptions& AdStandInOptions::current()
{
    static AdStandInOptions options;
    return options;
}

std::optional<AdFailure> AdStandInOptions::parseFailure(std::string_view failure)
{
    // An engaged value without failures, unlike nullopt: it overrules a failure chosen in the
    // settings.
    if (failure == "none") return AdFailure{};
    const size_t colon = failure.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view network = failure.substr(0, colon);
    const std::string_view reason = failure.substr(colon + 1);
    if (network == "imobile") {
        // The reason must be a non-empty run of capitals, digits and underscores, so
        // "imobile:AD_NOT_READY" passes and "imobile:" does not.
        const bool word = !reason.empty() && std::all_of(reason.begin(), reason.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        });
        if (!word) return std::nullopt;
        return AdFailure{std::string(reason), 0};
    }
    // Exactly one digit: "nend:3" gives status 3, while "nend:0" and "nend:12" are refused.
    if (network == "nend" && reason.size() == 1 && reason[0] >= '1' && reason[0] <= '4')
        return AdFailure{{}, reason[0] - '0'};
    return std::nullopt;
}

eng::platform::ScriptExtensions AdStandInOptions::scriptCommands()
{
    eng::platform::ScriptExtension adFail;
    adFail.check = [](const std::vector<std::string>& arguments) -> std::string {
        if (arguments.size() != 1 || !parseFailure(arguments[0]))
            return "expects none, imobile:REASON or nend:1 to nend:4";
        return {};
    };
    adFail.run = [](const std::vector<std::string>& arguments) { current().failure = parseFailure(arguments[0]); };
    return {{"ad-fail", std::move(adFail)}};
}
