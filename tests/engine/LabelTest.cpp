// TrueType labels with the test font: one letter per character but line breaks,
// wrapping at a maximum width, colours and outlines.
#include "engine/scene/Label.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

const char* kFont = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

class LabelTest : public ::testing::Test {
protected:
    // Labels and letters are left to the autorelease pool, so draining it here frees them before
    // the next test.
    void TearDown() override { AutoreleasePool::current().drain(); }
};

} // namespace

TEST_F(LabelTest, EveryCharacterButALineBreakHasALetter)
{
    Label* label = Label::createWithTTF(TTFConfig(kFont, 28), "あい う\nえ");
    ASSERT_NE(label, nullptr);
    // Length counts characters, not UTF-8 bytes: four kana, one space and one line break make 6,
    // with the break at index 4 and the last kana at 5.
    EXPECT_EQ(label->getStringLength(), 6);
    EXPECT_EQ(label->getStringNumLines(), 2);
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_NE(label->getLetter(i), nullptr) << i;
    EXPECT_EQ(label->getLetter(4), nullptr); // the line break
    EXPECT_EQ(label->getLetter(6), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    // The space's letter has a cell but draws nothing.
    EXPECT_GT(label->getLetter(2)->getContentSize().width, 0.f);
    // An empty texture rectangle is what keeps the space from drawing, while its content width
    // still takes up room in the line.
    EXPECT_EQ(label->getLetter(2)->getTextureRect().size, Size::ZERO);
    // Letters of one line share a baseline; the next line is lower.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), label->getLetter(3)->getPositionY());
    EXPECT_LT(label->getLetter(5)->getPositionY(), label->getLetter(0)->getPositionY());
}

TEST_F(LabelTest, TheSameTextAgainKeepsItsLettersAndANewTextReplacesThem)
{
    Label* label = Label::createWithTTF(TTFConfig(kFont, 28), "12/30");
    ASSERT_NE(label, nullptr);
    const Sprite* first = label->getLetter(0);
    label->setString("12/30");
    // Setting an equal text must be a no-op, so letter pointers held by a caller, and changes made
    // to those letters, survive it.
    EXPECT_EQ(label->getLetter(0), first);
    label->setString("11/30");
    // A different text rebuilds every letter. Even the first one is new, though its character is
    // "1" in both texts, so pointers must be fetched again after a change.
    EXPECT_NE(label->getLetter(0), first);
    EXPECT_EQ(label->getString(), "11/30");
    EXPECT_EQ(label->getStringLength(), 5);
}

TEST_F(LabelTest, WrapsAtTheMaximumLineWidth)
{
    const std::string text = "むかしむかし、あるところに小さな国がありました。";
    Label* label = Label::createWithTTF(TTFConfig(kFont, 28), text, TextHAlignment::LEFT, 280);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 3); // 24 characters of 28 points, 10 to a line
    EXPECT_LE(label->getContentSize().width, 280.f);
    for (int i = 0; i < label->getStringLength(); ++i) {
        Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr);
        // Each letter is checked against the limit of 280 as well as the label's own size, with
        // half a point of slack for letters that end right at the edge.
        EXPECT_LE(letter->getBoundingBox().getMaxX(), 280.5f);
    }
    // Zero lifts the limit and lays the text out again at once; without a line break in the text,
    // one line remains.
    label->setMaxLineWidth(0);
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(LabelTest, LettersShowTheirColourTimesTextAndNodeColour)
{
    Label* label = Label::createWithTTF(TTFConfig(kFont, 20), "AB");
    ASSERT_NE(label, nullptr);
    label->setTextColor({255, 0, 0, 255});
    // Colours multiply channel by channel: the red text colour times this blue leaves 0 in all
    // three, so the second letter comes out black.
    label->getLetter(1)->setColor({0, 0, 255});
    label->setPosition(100, 100);
    DrawList list;
    list.beginFrame();
    label->visit(list, AffineTransform::IDENTITY);
    ASSERT_EQ(list.quadCount(), 2u);
    EXPECT_EQ(list.batchCount(), 1u); // one glyph page
    EXPECT_EQ(list.vertices()[0].color, Color4B(255, 0, 0, 255));
    // Each quad has four vertices, so index 4 is the first corner of the second letter.
    EXPECT_EQ(list.vertices()[4].color, Color4B(0, 0, 0, 255));

    label->setOpacity(128);
    // Starting a new frame empties the list, so index 0 is again the first letter and not a
    // leftover of the earlier visit.
    list.beginFrame();
    label->visit(list, AffineTransform::IDENTITY);
    EXPECT_EQ(list.vertices()[0].color.a, 128);
}

TEST_F(LabelTest, OutlinesDrawBehindAllLettersAndFollowThem)
{
    Label* label = Label::createWithTTF(TTFConfig(kFont, 40), "文字");
    ASSERT_NE(label, nullptr);
    label->enableOutline({0, 0, 0, 255}, 4);
    label->setPosition(200, 200);
    // Hiding one letter and scaling the other shows that each outline follows the state of its own
    // letter, not that of the label.
    label->getLetter(1)->setVisible(false);
    label->getLetter(0)->setScale(2.f);

    DrawList list;
    list.beginFrame();
    label->visit(list, AffineTransform::IDENTITY);
    // Outline of the first letter, then the first letter; the hidden one has neither.
    ASSERT_EQ(list.quadCount(), 2u);
    // Vertices 0 to 3 belong to the black outline and 4 to 7 to the white letter; the lower index
    // is drawn first and so lies behind.
    EXPECT_EQ(list.vertices()[0].color, Color4B(0, 0, 0, 255));
    EXPECT_EQ(list.vertices()[4].color, Color4B(255, 255, 255, 255));
    // The outline is wider than its letter at the same scale.
    const float outlineWidth = list.vertices()[1].x - list.vertices()[0].x;
    const float letterWidth = list.vertices()[5].x - list.vertices()[4].x;
    // The outline adds 4 on each side, 8 in all, and the letter's scale of 2 doubles that to 16.
    EXPECT_NEAR(outlineWidth, letterWidth + 2.f * 8.f, 4.f);

    label->disableEffect();
    list.beginFrame();
    label->visit(list, AffineTransform::IDENTITY);
    // Still two quads, but for another reason: the outline is gone, and rebuilding the letters
    // dropped the hidden state, so both characters draw once.
    EXPECT_EQ(list.quadCount(), 2u); // new letters, both visible
}

TEST_F(LabelTest, AMissingFontGivesNoLabel)
{
    EXPECT_EQ(Label::createWithTTF(TTFConfig("/no/such.ttf", 20), "x"), nullptr);
    Label* label = Label::createWithTTF(TTFConfig(kFont, 20), "x");
    // A refused font must leave the label as it was, with its text and letters still usable, so a
    // caller may carry on after false.
    EXPECT_FALSE(label->setTTFConfig(TTFConfig("/no/such.ttf", 20)));
    EXPECT_EQ(label->getString(), "x");
    EXPECT_NE(label->getLetter(0), nullptr);
}
