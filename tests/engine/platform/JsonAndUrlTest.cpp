/*
 * Checks the text a JSON writer produces and the filter on web addresses. Calls are chained on one
 * JsonWriter, which sets the commas itself, and str gives the text once each begin has met its
 * end. The address cases cover isWebAddress and then the launcher that records what it accepted.
 */
#include "engine/platform/JsonWriter.h"
#include "engine/platform/UrlLauncher.h"

#include <gtest/gtest.h>
#include <limits>

namespace eng::platform {
namespace {

TEST(JsonWriter, NestsWithCommasAndSortsMapKeys)
{
    ValueMap store;
    store["b"] = Value(2);
    store["a"] = Value(ValueVector{Value(true), Value(0.5), Value("x")});
    JsonWriter json;
    json.beginObject().key("list").beginArray().value(1).value("two").endArray();
    // Continues the object left open by the statement before; the writer remembers its nesting
    // between calls.
    json.key("store").value(Value(store)).key("none").null().endObject();
    // Keys written by hand stay in call order, while those of a ValueMap are sorted.
    EXPECT_EQ(json.str(), R"({"list":[1,"two"],"store":{"a":[true,0.5,"x"],"b":2},"none":null})");
}

TEST(JsonWriter, EscapesTextAndRepairsBrokenUtf8)
{
    JsonWriter json;
    json.beginArray().value("say \"ぴーす\"\n\\ \x01").value(std::string_view("bad \xFF\xC3")).endArray();
    // The two broken bytes each become a replacement character, while the Japanese text passes
    // through unescaped.
    EXPECT_EQ(json.str(), "[\"say \\\"ぴーす\\\"\\n\\\\ \\u0001\",\"bad \xEF\xBF\xBD\xEF\xBF\xBD\"]");
}

TEST(JsonWriter, NumbersRoundTripAndNonFiniteIsNull)
{
    JsonWriter json;
    json.beginArray().value(0.1).value(999999999999999.0).value(std::numeric_limits<double>::infinity());
    json.value(int64_t{1700000000000}).endArray();
    // Here a whole double is written without a fraction, and 0.1 in its short form.
    EXPECT_EQ(json.str(), "[0.1,999999999999999,null,1700000000000]");
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHostPass)
{
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com/apps?id=1", true},
        {"HTTP://example.com", true},
        {"http://user@example.com:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm", false},
        {"example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWebAddress(c.address), c.accepted) << c.address;
}

TEST(RecordingUrlLauncher, KeepsAcceptedAddressesOnly)
{
    RecordingUrlLauncher launcher;
    EXPECT_TRUE(launcher.open("https://example.com/"));
    // A refused address returns false and leaves no record.
    EXPECT_FALSE(launcher.open("ftp://example.com/"));
    EXPECT_EQ(launcher.openedAddresses(), std::vector<std::string>{"https://example.com/"});
}

} // namespace
} // namespace eng::platform
