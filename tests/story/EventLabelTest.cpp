// The typewriter label: where tags bind, what they substitute, and how the reveal
// moves through ink, letter size, pauses, skips and holds.
#include "widgets/EventLabel.h"

#include "StoryFixture.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "story/EventAction.h"
#include "widgets/StoryEvents.h"

#include <algorithm>

namespace {

using storytest::StoryTest;

class EventLabelTest : public StoryTest {
protected:
    void SetUp() override
    {
        StoryTest::SetUp();
        label = EventLabel::createWithTTF(GameManager::getFontConfig(24), "", eng::TextHAlignment::LEFT, 520);
        ASSERT_NE(label, nullptr);
        // runEventText has to replace this colour. A label's own colour is multiplied into its
        // letters, so a brown label would darken the ink that each letter was given.
        label->setTextColor({87, 62, 28, 255});
        scene->addChild(label);
    }

    // The indexes the instructions of `text` are bound to, in text order.
    std::vector<int> boundIndexes(const std::string& text)
    {
        // The attributes are read before a frame has run, and with ten seconds per letter the
        // reveal has not begun. Each run replaces the attributes of the text before it, so one
        // label serves a whole table of cases.
        label->runEventText(text, 10.f, true);
        std::vector<int> indexes;
        for (const EventBase* attribute : label->getAttributes())
            indexes.push_back(attribute->getIndex());
        return indexes;
    }

    std::vector<bool> shownLetters() const
    {
        std::vector<bool> shown;
        // A position without a sprite is skipped. The result can then be shorter than the string,
        // and its places no longer match the letter indexes after such a gap.
        for (int i = 0; i < label->getStringLength(); ++i)
            if (const eng::Sprite* letter = label->getLetter(i)) shown.push_back(letter->isVisible());
        return shown;
    }

    EventLabel* label = nullptr;
};

TEST_F(EventLabelTest, TagsBindToTheGlyphCountBeforeThem)
{
    // With area 3 set, [STAG] reads エリア2, one less than the number. Those four glyphs and the x
    // put the next tag at index 5.
    progress().setNowAreaNumber(3);
    struct Case {
        const char* text;
        const char* plain;
        // An index n means that the tag acts before glyph n, counted from 0. A tag after the last
        // letter gets the glyph count itself, as the 2 in "あい". Tags in a row share one index.
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {"あ[COL=RED]い", "あい", {1}},
        {"[COL=RED]あい[COL=DEF]", "あい", {0, 2}},
        {"1\n[COL=RED]2", "1\n2", {1}},          // a line break does not count
        {"[STAG]x[COL=RED]y", "エリア2xy", {5}}, // a substituted text counts as shown
        {"é[COL=RED]x", "éx", {1}},              // a two-byte letter counts once
        {"×x[COL=RED]y", "×xy", {2}},
        {"[FR=snow,涙][FL=OFF]a[SE=se_x]", "a", {0, 0, 1}},
        {"a[NOPE]b[PARAM=ITEM9]c[ITEM4]", "abc", {}}, // unknown tags go, the text stays
        {"abc[COL=RED", "abc", {}},                   // an unmatched bracket drops the rest
        {"ab[COL=RED]c[WAI", "abc", {2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boundIndexes(c.text), c.indexes) << c.text;
        EXPECT_EQ(label->getString(), c.plain) << c.text;
    }
}

TEST_F(EventLabelTest, SubstitutionsShowGameValues)
{
    // [PARAM=ITEM1] shows the Guard value, ITEM2 the Boost and ITEM3 the RareCall. A Boost of 3
    // gives the pair 120/130, and a RareCall of 0 gives 0/0.
    inventory().setItemUse(ItemKind::Boost, 3);
    inventory().setItemUse(ItemKind::RareCall, 0);
    inventory().setItemUse(ItemKind::Guard, 7);
    rareProgress().setMessRareArea(5);
    rareProgress().setMessRareNumber(4);
    const std::pair<const char*, const char*> cases[] = {
        {"[ITEM1]と[ITEM3]", "アイテム1とアイテム3"},
        {"[PARAM=ITEM1]", "7"},
        {"[PARAM=ITEM2_1]/[PARAM=ITEM2_2]", "120/130"},
        {"[PARAM=ITEM3_1]/[PARAM=ITEM3_2]", "0/0"},
        {"[TWT]間 [TWA]%", "10分間 50%"},
        {"[RAREAR]の[RARENA]", "エリア5のレア4"},
    };
    for (const auto& [text, plain] : cases) {
        label->runEventText(text, -1.f, true);
        EXPECT_EQ(label->getString(), plain) << text;
    }
    inventory().setItemUse(ItemKind::Boost, 60); // the boost stops at 400 %
    // At 60 the boost is cut to 400, which on top of the base of 100 reads 500.
    label->runEventText("[PARAM=ITEM2_2]", -1.f, true);
    EXPECT_EQ(label->getString(), "500");
    changeGameTable([](eng::ValueMap& game) { game["time_tw_amp"] = eng::Value(45); });
    // The tag supplies the number and its unit, here 45秒, and the 間 comes from the text itself.
    label->runEventText("[TWT]間", -1.f, true);
    EXPECT_EQ(label->getString(), "45秒間") << "whole minutes only read as minutes";
}

TEST_F(EventLabelTest, TagsAfterASubstitutionBindToTheTextAsShown)
{
    // "[TWA]" grows into seven glyphs, "[ITEM1]" shrinks into five.
    changeGameTable([](eng::ValueMap& game) { game["tw_amp"] = eng::Value(1234567); });
    struct Case {
        const char* text;
        std::vector<int> indexes;
    };
    // In the first case seven digits and the percent sign give 8. In the second, アイテム1 is five
    // glyphs and を えらびましょう。 ten more, the space included, which gives 15. In the third, 5 + 1 + 7
    // = 13, as the line break adds nothing, and the x moves the last tag to 14.
    const Case cases[] = {
        {"[TWA]%[COL=RED]!", {8}},
        {"[ITEM1]を えらびましょう。[COL=RED]", {15}},
        {"[ITEM1]と[TWA]\n[COL=RED]x[COL=DEF]", {13, 14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundIndexes(c.text), c.indexes) << c.text;
}

TEST_F(EventLabelTest, AnActionAfterANameWaitsForItsSentenceToBeWhole)
{
    label->runEventText("[ITEM1]を えらびましょう。[ACT=WAIT,アイテム]", 0.1f, true);
    // Fifteen glyphs take 1.5 seconds, and the sixteenth tick reaches the action at index 15. An
    // action bound too early would hold the text with letters still hidden.
    seconds(1.6);
    EXPECT_TRUE(label->isHold());
    const std::vector<bool> shown = shownLetters();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), static_cast<long>(shown.size())) << "every letter shows";
}

TEST_F(EventLabelTest, EachLetterKeepsTheInkItWasRevealedWith)
{
    label->runEventText("あ[COL=RED]い[COL=DEF]う", -1.f, true);
    ASSERT_TRUE(label->isFinished());
    EXPECT_EQ(label->getLetter(0)->getColor(), EventLabel::kStoryInk);
    EXPECT_EQ(label->getLetter(1)->getColor(), (eng::Color3B{255, 0, 0}));
    EXPECT_EQ(label->getLetter(2)->getColor(), EventLabel::kStoryInk);
    // The label itself does not tint its letters a second time.
    EXPECT_EQ(label->getDisplayedColor(), eng::Color3B::WHITE);
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
}

TEST_F(EventLabelTest, ATagAtTheEndFiresOnceTheLastLetterIsShown)
{
    label->runEventText("ab[COL=RED]", 0.1f, true);
    // Two ticks show the two letters. The tag sits at index 2, behind both, so it needs a third
    // tick, and the text counts as finished on that tick as well.
    seconds(0.2);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, true}));
    EXPECT_EQ(label->getInk(), EventLabel::kStoryInk) << "not yet";
    seconds(0.1);
    EXPECT_EQ(label->getInk(), (eng::Color3B{255, 0, 0}));
    EXPECT_TRUE(label->isFinished());
}

TEST_F(EventLabelTest, ScaledLettersPushTheLineRight)
{
    // The unscaled text is laid out first to get positions and widths to compare with. C is letter
    // 3 because the line break takes a place among the letters, although it does not count when
    // tags are bound.
    label->runEventText("AB\nC", -1.f, true);
    const float ax = label->getLetter(0)->getPositionX();
    const float bx = label->getLetter(1)->getPositionX();
    const float cx = label->getLetter(3)->getPositionX();
    const float w = label->getLetter(0)->getContentSize().width;
    const float wb = label->getLetter(1)->getContentSize().width;
    const float wc = label->getLetter(3)->getContentSize().width;
    const float h = label->getLetter(0)->getContentSize().height;

    label->runEventText("[SCA=2]AB\nC", -1.f, true);
    // Drawn from the font at twice the size and not scaled up, so they stay sharp.
    const eng::Sprite* a = label->getLetter(0);
    EXPECT_FLOAT_EQ(a->getScale(), 1.f);
    // A glyph drawn at twice the font size need not be exactly twice as wide, hence the tolerance
    // of 2 points.
    EXPECT_NEAR(a->getContentSize().width, 2.f * w, 2.f);
    EXPECT_NEAR(a->getContentSize().height, 2.f * h, 2.f);
    const float grownA = a->getContentSize().width - w;
    const float grownB = label->getLetter(1)->getContentSize().width - wb;
    const float grownC = label->getLetter(3)->getContentSize().width - wc;
    EXPECT_FLOAT_EQ(a->getPositionX(), ax + grownA / 2.f);
    // A letter's position is its centre. It moves by the full growth of the letters before it on
    // the line and by half of its own. If A grew by 10 and B by 8, A would move by 5 and B by 14.
    EXPECT_FLOAT_EQ(label->getLetter(1)->getPositionX(), bx + grownA + grownB / 2.f);
    // The line break starts the next line afresh.
    EXPECT_FLOAT_EQ(label->getLetter(3)->getPositionX(), cx + grownC / 2.f);
}

TEST_F(EventLabelTest, TypesOneLetterPerTickAndPausesForWaits)
{
    auto& typed = record(story::kPageTyped);
    // The wait is bound to index 1, but B still appears on that same tick. The pause falls between
    // B and Z.
    label->runEventText("A[WAI=1.5]BZ", 0.1f, false);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{false, false, false}));
    seconds(0.1);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, false, false}));
    seconds(0.1);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, true, false}));
    // This is 1.5 seconds after the start. The wait began at 0.2 seconds, so it cannot end before
    // 1.7.
    seconds(1.3);
    EXPECT_FALSE(label->getLetter(2)->isVisible()) << "still waiting";
    EXPECT_TRUE(typed.empty());
    seconds(0.6);
    EXPECT_TRUE(label->getLetter(2)->isVisible());
    EXPECT_TRUE(label->isFinished());
    EXPECT_EQ(typed.size(), 1u);
}

TEST_F(EventLabelTest, SkipRevealsTheRestInOneTickIgnoringWaits)
{
    label->runEventText("A[WAI=5]BCD", 0.1f, true);
    // The second tick has shown B and started the wait of five seconds. Skipping has to end a wait
    // that is already running as well as pass over later ones.
    seconds(0.2);
    label->setSkip(true);
    seconds(0.1);
    EXPECT_EQ(shownLetters(), (std::vector<bool>(4, true)));
    EXPECT_TRUE(label->isFinished());
}

TEST_F(EventLabelTest, AtOnceFinishesInTheCallAndAnnouncesUnlessQuiet)
{
    // Both runs finish inside the call. The last argument alone decides whether kPageTyped is
    // sent.
    auto& typed = record(story::kPageTyped);
    label->runEventText("あいう", -1.f, true);
    EXPECT_TRUE(label->isFinished());
    EXPECT_TRUE(typed.empty());
    label->runEventText("あいう", -1.f, false);
    EXPECT_TRUE(label->isFinished());
    EXPECT_EQ(typed.size(), 1u);
}

TEST_F(EventLabelTest, AnEmptyTextRunsItsTagsAndNeverFinishes)
{
    auto& typed = record(story::kPageTyped);
    label->runEventText("ab", 0.1f, false); // a timer that must not carry over
    // With no glyphs the tags run inside the call and no tick follows. isFinished stays false and
    // kPageTyped is not sent, so code that waits for either would wait on after a text made of
    // tags alone.
    label->runEventText("[COL=RED][GAT=12]", 0.1f, false);
    EXPECT_EQ(label->getInk(), (eng::Color3B{255, 0, 0}));
    EXPECT_EQ(label->getGatNumber(), 12);
    seconds(1.0);
    EXPECT_FALSE(label->isFinished());
    EXPECT_TRUE(typed.empty());
}

TEST_F(EventLabelTest, AnActionHoldsTheTextUntilItsEndIsAnnounced)
{
    auto& requests = record(story::kActionRequest);
    auto& typed = record(story::kPageTyped);
    label->runEventText("a[ACT=WAIT,メニュー]bc", 0.1f, false);
    // Two seconds are time for twenty ticks. The hold keeps the text at index 1, and b, which
    // stands behind the action, stays hidden.
    seconds(2.0);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(label->isHold());
    EXPECT_EQ(requests.size(), 1u) << "asked once however often the position runs";
    auto* action = static_cast<EventAction*>(label->getAttributes().at(0));
    EXPECT_EQ(action->getTargetLabel(), label);

    // The end is matched against the whole parameter of the tag. Here the part before the comma
    // agrees and the rest does not, so the hold stays.
    dispatcher()->dispatchCustomEvent(story::kActionFinished, std::string("WAIT,ほかの"));
    seconds(0.5);
    EXPECT_TRUE(label->isHold()) << "another action's end changes nothing";

    dispatcher()->dispatchCustomEvent(story::kActionFinished, std::string("WAIT,メニュー"));
    // After the release one tick shows b, one shows c and a third finishes the text. The action is
    // not asked for again when the reveal goes on from its position.
    seconds(0.3);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(typed.size(), 1u);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(EventLabelTest, AHeldSkipStillStopsAtTheAction)
{
    label->runEventText("a[ACT=SP]b", 0.1f, true);
    // The skip is set before the first tick, which shows a and then stops at the action.
    label->setSkip(true);
    seconds(0.5);
    EXPECT_EQ(shownLetters(), (std::vector<bool>{true, false}));
    dispatcher()->dispatchCustomEvent(story::kActionFinished, std::string("SP"));
    // The skip still holds after the release, so one tick both shows b and finishes the text.
    // Without it that would take two.
    seconds(0.1);
    EXPECT_TRUE(label->isFinished());
}

TEST_F(EventLabelTest, AnInstructionMayReplaceTheTextItRunsIn)
{
    // A face change whose listener starts another text on the label (as a page
    // turn from inside a tutorial action does).
    auto* listener = dispatcher()->addCustomEventListener(
        story::kFaceChange, [this](eng::EventCustom*) { label->runEventText("next", 0.1f, true); });
    // The second tick reaches the face tag, and its listener replaces the text and the attributes
    // while the old ones are being run. The old run has to stop there and must not go on to its
    // colour tag or its remaining letters. The new text has no tag, so the listener is not called
    // again.
    label->runEventText("x[FR=snow]y[COL=RED]z", 0.1f, true);
    seconds(0.3);
    EXPECT_EQ(label->getString(), "next");
    // By now "next" has had time for about one tick, so its first and last letters cannot both be
    // visible unless the old run went on revealing.
    EXPECT_FALSE(label->getLetter(0)->isVisible() && label->getLetter(3)->isVisible());
    // The listener captures the test object and must not outlive it.
    dispatcher()->removeEventListener(listener);
}

} // namespace
