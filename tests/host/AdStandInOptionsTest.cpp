#include "host/ads/AdStandInOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(AdStandInOptions, ReadsHowTheNetworksLoadsFail)
{
    struct Case {
        const char* text;
        bool understood;
        const char* imobileReason;
        int nendStatus;
    };
    // An understood "none" still returns a value, with an empty reason and status 0, while an
    // unreadable text returns no value at all.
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

TEST(AdStandInOptions, TheScriptsAdFailCommandChecksItsFailureAndSetsIt)
{
    const eng::platform::ScriptExtensions commands = AdStandInOptions::scriptCommands();
    for (const char* line : {"ad-fail", "ad-fail imobile:", "ad-fail imobile:net work", "ad-fail nend:0"})
        EXPECT_EQ(eng::platform::parseScriptLine(line, commands).error,
                  "expects none, imobile:REASON or nend:1 to nend:4")
            << line;

    const auto parsed = eng::platform::parseScriptLine("ad-fail nend:3", commands);
    ASSERT_TRUE(parsed.command);
    commands.at("ad-fail").run(parsed.command->arguments);
    ASSERT_TRUE(AdStandInOptions::current().failure);
    EXPECT_EQ(AdStandInOptions::current().failure->nendStatus, 3);
    // current() is shared by the tests in this program, so a failure left set would reach the next
    // one.
    AdStandInOptions::current().clear();
}

} // namespace
