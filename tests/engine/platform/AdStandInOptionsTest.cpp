/*
 * Table test of the text that says how an ad network's load fails: which spellings parseFailure
 * understands, and which field each one fills.
 */
#include "engine/platform/AdStandInOptions.h"

#include <gtest/gtest.h>

namespace {

using eng::platform::AdStandInOptions;

TEST(AdStandInOptions, ReadsHowTheNetworksLoadsFail)
{
    struct Case {
        const char* text;
        bool understood;
        const char* imobileReason;
        int nendStatus;
    };
    // "nend:4" gives status 4 and an empty reason. "none" is understood too and leaves both fields
    // at their defaults, unlike the empty text, which is refused.
    const Case cases[] = {
        {"none", true, "", 0},
        {"imobile:NETWORK", true, "NETWORK", 0},
        {"imobile:AD_NOT_READY", true, "AD_NOT_READY", 0},
        {"nend:4", true, "", 4},
        {"nend:0", false, "", 0},
        {"imobile:network", false, "", 0},
        {"admob:1", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto failure = AdStandInOptions::parseFailure(c.text);
        ASSERT_EQ(failure.has_value(), c.understood) << c.text;
        if (!failure) continue;
        EXPECT_EQ(failure->imobileReason, c.imobileReason) << c.text;
        EXPECT_EQ(failure->nendStatus, c.nendStatus) << c.text;
    }
}

} // namespace
