/*
 * Checks the JSON text that describes a scene and its stored values, and the filter that decides
 * which web addresses may be opened. The dump tests build a small node tree or value map, turn it
 * into one string and compare all of it or search for fragments. Since they compare text, key
 * order, number format and escaping are all part of what is fixed here. The address tests run a
 * table through the filter, then check that the recording launcher applies it too.
 */
#include "engine/platform/SceneDump.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/UrlLauncher.h"

#include <gtest/gtest.h>
#include <limits>

namespace eng::platform {
namespace {

TEST(SceneDump, WritesTheStoreSortedWithEveryKindPresent)
{
    // Keys go in as b then a and must come out as a then b. The kinds missing from the store,
    // double and bool, still appear as empty objects, and the large integer does not fit in 32
    // bits, so it would show any narrowing.
    ValueMap ints;
    ints["b"] = Value(2);
    ints["a"] = Value(int64_t{1700000000000});
    ValueMap store;
    store["int"] = Value(ints);
    store["string"] = Value(ValueMap{{"list", Value(ValueVector{Value(true), Value(0.5), Value("x")})}});
    EXPECT_EQ(sceneDumpJson(nullptr, store, 42),
              R"({"scene":null,"store":{"int":{"a":1700000000000,"b":2},"double":{},"bool":{},)"
              R"("string":{"list":[true,0.5,"x"]}},"time_ms":42})");
}

TEST(SceneDump, EscapesTextRepairsBrokenUtf8AndWritesNonFiniteAsNull)
{
    ValueMap texts{{"say", Value("say \"ぴーす\"\n\\ \x01")}, {"bad", Value(std::string("bad \xFF\xC3"))}};
    // JSON has no infinity, hence null. The large whole number must appear without exponent or
    // fraction, and 0.1 in its short form.
    ValueMap reals{{"big", Value(999999999999999.0)},
                   {"inf", Value(std::numeric_limits<double>::infinity())},
                   {"tenth", Value(0.1)}};
    const std::string dump = sceneDumpJson(nullptr, {{"string", Value(texts)}, {"double", Value(reals)}}, 0);
    EXPECT_NE(dump.find("\"bad \xEF\xBF\xBD\xEF\xBF\xBD\",\"say\":\"say \\\"ぴーす\\\"\\n\\\\ \\u0001\""),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("double":{"big":999999999999999.0,"inf":null,"tenth":0.1})"), std::string::npos) << dump;
}

TEST(SceneDump, NodesCarryTheirKindsFieldsInOrder)
{
    auto* root = Node::create();
    root->setName("root");
    root->setContentSize(Size(640.f, 1136.f));
    auto* label =
        Label::createWithTTF(TTFConfig("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf", 20), "ぴーす");
    root->addChild(label, 3, 7);
    root->setVisible(false);
    const std::string dump = sceneDumpJson(root, {}, 0);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // dump begins with this text.
    EXPECT_EQ(dump.rfind(R"({"scene":{"class":"Node","name":"root","tag":-1,"visible":false,"shown":false,)"
                         R"("opacity":255,"rect":[0.0,0.0,640.0,1136.0],"z":0,"children":[{"class":"Label",)",
                         0),
              0u)
        << dump;
    EXPECT_NE(dump.find(R"("z":3,"text":"ぴーす","children":[)"), std::string::npos) << dump;

    // A mirrored node says how it is drawn; one at its natural size says nothing.
    label->setScaleY(-1.f);
    const std::string mirrored = sceneDumpJson(root, {}, 0);
    EXPECT_NE(mirrored.find(R"("z":3,"scale":[1.0,-1.0],"text":"ぴーす")"), std::string::npos) << mirrored;
    // This looks at the dump taken before the label was flipped, when no node had a scale to
    // report.
    EXPECT_EQ(dump.find("\"scale\""), std::string::npos) << dump;
}

TEST(SceneDump, LeavesOutTheNamedClassesWithWhatIsBelowThem)
{
    // The sprite holds the node tagged 5, while the node tagged 6 is its sibling. Leaving out
    // sprites must therefore drop 5 along with its parent and keep 6.
    auto* root = Node::create();
    auto* sprite = Sprite::create();
    sprite->addChild(Node::create(), 0, 5);
    root->addChild(sprite, 0, 4);
    root->addChild(Node::create(), 0, 6);
    const std::string dump = sceneDumpJson(root, {}, 0, nullptr, nullptr, {"Sprite"});
    EXPECT_EQ(dump.find("\"Sprite\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("\"tag\":5"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"tag\":6"), std::string::npos) << dump;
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
        EXPECT_EQ(ui::isWebAddress(c.address), c.accepted) << c.address;
}

TEST(RecordingUrlLauncher, KeepsAcceptedAddressesOnly)
{
    ui::RecordingUrlLauncher launcher;
    EXPECT_TRUE(launcher.open("https://example.com/"));
    // A refused address returns false and leaves no entry in the list.
    EXPECT_FALSE(launcher.open("ftp://example.com/"));
    EXPECT_EQ(launcher.openedAddresses(), std::vector<std::string>{"https://example.com/"});
}

} // namespace
} // namespace eng::platform
