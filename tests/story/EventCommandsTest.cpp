// What the script commands read from their tags and what they do when run.
#include "StoryFixture.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "story/EventFace.h"
#include "story/PhotoLayer.h"
#include "story/SceneEvents.h"
#include "story/StoryTags.h"
#include "widgets/EventLabel.h"
#include "widgets/LabelEvents.h"
#include "widgets/LabelTags.h"
#include "widgets/Shake.h"
#include "widgets/StoryEvents.h"

namespace {

using storytest::StoryTest;

// Commands made outside a frame go back to the pool at the end of each test.
class EventTagTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::current().drain(); }
};

// getPara takes what stands between the equals sign and the closing bracket. A tag lacking either
// one, or with nothing between them, gives an empty string, so a caller cannot tell these cases
// apart.
TEST_F(EventTagTest, ParameterIsTheTextBetweenEqualsAndBracket)
{
    EXPECT_EQ(EventBase::getPara("[COL=RED]"), "RED");
    EXPECT_EQ(EventBase::getPara("[ACT=TAP,突撃]"), "TAP,突撃");
    EXPECT_EQ(EventBase::getPara("[STAG]"), "");
    EXPECT_EQ(EventBase::getPara("[COL=RED"), "");
    EXPECT_EQ(EventBase::getPara("[COL=]"), "");
}

TEST_F(EventTagTest, ValuesReadNumbersColoursAndDefaults)
{
    auto color = [](const char* tag) { return create_func<EventColor>::create(0, std::string(tag))->getInk(); };
    EXPECT_EQ(color("[COL=ORANGE]"), (eng::Color3B{255, 127, 0}));
    EXPECT_EQ(color("[COL=GRAY]"), (eng::Color3B{166, 166, 166}));
    EXPECT_EQ(color("[COL=DEF]"), EventLabel::kStoryInk);
    // A colour name that is not known reads the same as DEF, so a typing mistake in a script falls
    // back to the story ink.
    EXPECT_EQ(color("[COL=PINK]"), EventLabel::kStoryInk);

    auto scale = [](const char* tag) { return create_func<EventScale>::create(0, std::string(tag))->getScale(); };
    EXPECT_FLOAT_EQ(scale("[SCA=1.5]"), 1.5f);
    EXPECT_FLOAT_EQ(scale("[SCA=DEF]"), 1.f);
    // Text that is not a number gives 0, not the default of 1 that DEF gives.
    EXPECT_FLOAT_EQ(scale("[SCA=x]"), 0.f);
    auto wait = [](const char* tag) { return create_func<EventWait>::create(0, std::string(tag))->getSeconds(); };
    EXPECT_FLOAT_EQ(wait("[WAI=0.5]"), 0.5f);
    EXPECT_FLOAT_EQ(wait("[WAI=DEF]"), 0.f);
    EXPECT_FLOAT_EQ(create_func<EventShake>::create(0, std::string("[SHA=DEF]"))->getSeconds(), 0.f);
    // The tag names the track without its extension, and the command adds ".mp3" itself.
    EXPECT_EQ(create_func<EventBgm>::create(0, std::string("[BGM=bgm_home]"))->getFile(), "bgm_home.mp3");
    EXPECT_EQ(create_func<EventSe>::create(3, std::string("[SE=se_st_knock]"))->getIndex(), 3);
}

TEST_F(EventTagTest, FaceNamesSideFaceMirrorAndSilhouette)
{
    struct Case {
        const char* tag;
        int side;
        float scale;
        bool silhouette;
        const char* name;
        // The expected face number. A digit after the comma is taken as it is, 怒る gives 4 and
        // 黒いうふふ gives 6. A name without a comma gives face 1, while OFF and the word ふしぎ give 0.
        int face;
    };
    // Each of the eight prefixes, read as the label reads it; "[FRX=" must not
    // take "[FRXS", nor "[FR=" "[FRS".
    const Case cases[] = {
        {"[FR=OFF]", EventFace::kRight, 1.f, false, "OFF", 0},
        {"[FL=snow]", EventFace::kLeft, 1.f, false, "snow", 1},
        {"[FRS=witch,3]", EventFace::kRight, 1.f, true, "witch", 3},
        {"[FLS=witch,怒る]", EventFace::kLeft, 1.f, true, "witch", 4},
        {"[FRX=snow,3]", EventFace::kRight, -1.f, false, "snow", 3},
        {"[FLX=snow,怒る]", EventFace::kLeft, -1.f, false, "snow", 4},
        {"[FRXS=mirror,2]", EventFace::kRight, -1.f, true, "mirror", 2},
        {"[FLXS=mirror,黒いうふふ]", EventFace::kLeft, -1.f, true, "mirror", 6},
        {"[FR=snow,ふしぎ]", EventFace::kRight, 1.f, false, "snow", 0},
    };
    // The story prefixes have to be registered before label_tags::make is asked for one of them.
    story::registerStoryTags();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // make returns a general command, so the cast also proves that the prefix led to a face
        // command. The 2 is the glyph index, read back at the end of the loop.
        auto* face = dynamic_cast<EventFace*>(label_tags::make(c.tag, 2));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getCharaName(), c.name);
        EXPECT_EQ(face->getFace(), c.face);
        EXPECT_EQ(face->getSide(), c.side);
        EXPECT_FLOAT_EQ(face->getHorizontalScale(), c.scale);
        EXPECT_EQ(face->isSilhouette(), c.silhouette);
        EXPECT_EQ(face->getIndex(), 2);
    }
    // The short forms: no mirror, no silhouette unless asked.
    auto* plain = create_func<EventFace>::create(0, std::string("[FR=snow]"), 0);
    EXPECT_FLOAT_EQ(plain->getHorizontalScale(), 1.f);
    EXPECT_FALSE(plain->isSilhouette());
    // The scale is given once as an int and once as a double, and create_func has to pass both on.
    // A mirrored face alone does not become a silhouette.
    EXPECT_FLOAT_EQ(create_func<EventFace>::create(0, std::string("[FR=snow]"), 0, -1, true)->getHorizontalScale(),
                    -1.f);
    EXPECT_FALSE(create_func<EventFace>::create(0, std::string("[FR=snow]"), 0, -1.0)->isSilhouette());
}

class EventCommandTest : public StoryTest {};

TEST_F(EventCommandTest, ShakeJittersRightAndUpThenPutsTheNodeBack)
{
    eng::Node* node = eng::Node::create();
    node->setPosition(100.f, 200.f);
    scene->addChild(node);
    node->runAction(Shake::create(0.5f, 32.f));
    float maxDx = 0.f;
    // At 60 frames a second the half-second shake lasts 30 frames, so 29 frames stay inside it and
    // the two frames after the loop pass its end. A change of the duration needs both counts
    // changed.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        // The offset is one-sided: it lies between 0 and the strength on both axes, so the node is
        // not moved left of its place or below it.
        const eng::Vec2 d = node->getPosition() - eng::Vec2(100.f, 200.f);
        EXPECT_GE(d.x, 0.f);
        EXPECT_LE(d.x, 32.f);
        EXPECT_GE(d.y, 0.f);
        EXPECT_LE(d.y, 32.f);
        EXPECT_EQ(d.x, std::floor(d.x)) << "whole points";
        maxDx = std::max(maxDx, d.x);
    }
    // The range checks would also pass for a node that stands still. The largest offset shows that
    // it moved.
    EXPECT_GT(maxDx, 0.f);
    frames(2);
    // The comparison is exact, so the offsets must not add up from frame to frame and the last one
    // must be taken back.
    EXPECT_EQ(node->getPosition(), eng::Vec2(100.f, 200.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Shake* shake = Shake::create(1.f, 4.f, 8.f);
    EXPECT_FLOAT_EQ(shake->clone()->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(shake->reverse()->getDuration(), 1.f);
}

TEST_F(EventCommandTest, MusicEffectsAndPicturesGoWhereTheyBelong)
{
    // Recording has to start before the text runs, because the commands are carried out inside
    // runEventText.
    auto& backgrounds = record(story::kBackgroundChange);
    EventLabel* label = EventLabel::createWithTTF(GameManager::getFontConfig(24), "", eng::TextHAlignment::LEFT, 520);
    scene->addChild(label);
    // An interval of -1 reveals the text at once, so all four commands have run when the call
    // returns and no frame is needed before the checks.
    label->runEventText("[BGM=bgm_home][SE=se_st_knock][BG=story_bg02][SHA=0.5]あ", -1.f, true);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), "bgm_home.mp3");
    ASSERT_FALSE(audio->effects().empty());
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_st_knock.mp3");
    EXPECT_EQ(backgrounds, std::vector<std::string>{"story_bg02"});
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u) << "the shake";
}

TEST_F(EventCommandTest, PhotoCommandsShowHideFadeAndScroll)
{
    progress().setNowAreaNumber(2);
    auto* photo = create_func<PhotoLayer>::create(2);
    ASSERT_NE(photo, nullptr);
    scene->addChild(photo);
    eng::Node* container = photo->getChildByTag(PhotoLayer::kContainer);
    eng::Node* frame = photo->getChildByTag(PhotoLayer::kFrame);
    // The content lies inside the clip, and the clip inside the container. The frame is a sibling
    // of the container, so showing, hiding and fading have to reach both.
    eng::Node* content = container->getChildByTag(PhotoLayer::kClip)->getChildByTag(PhotoLayer::kContent);
    ASSERT_TRUE(container && frame && content);
    EXPECT_TRUE(container->isVisible() && frame->isVisible());
    const auto clip =
        static_cast<eng::ClippingRectangleNode*>(container->getChildByTag(PhotoLayer::kClip))->getClippingRegion();
    // The bottom edge lies 366 below the height of 1136, at y 770, and the top edge at 770 + 318 =
    // 1088.
    EXPECT_EQ(clip, eng::Rect(64.f, 1136.f - 366.f, 512.f, 318.f));

    // A value is a command or a picture name, with an optional duration in seconds after a comma.
    // Without a duration the change happens within the dispatch.
    auto send = [](const char* value) {
        dispatcher()->dispatchCustomEvent(story::kPhotoChange, eng::ValueMap{{story::kKeyPicture, eng::Value(value)}});
    };
    send("OFF,0.5");
    seconds(0.25);
    EXPECT_TRUE(frame->isVisible());
    // Halfway through the fade the opacity is near 255 / 2. The tolerance of 10 leaves room for
    // one frame, which at 60 frames a second changes it by 255 / 30 = 8.5.
    EXPECT_NEAR(frame->getOpacity(), 128, 10);
    seconds(0.3);
    // Both nodes stay visible during the fade and are hidden at its end, here 0.55 seconds after
    // the command.
    EXPECT_FALSE(container->isVisible() || frame->isVisible());

    send("ON");
    EXPECT_TRUE(container->isVisible() && frame->isVisible());
    // Shown at once after a fade-out: opaque again, not left clear.
    EXPECT_EQ(container->getOpacity(), 255);
    EXPECT_EQ(frame->getOpacity(), 255);

    send("DOWN,1");
    seconds(0.5);
    // DOWN moves the content from 0 to 320 in the given second, so half the time gives 160. UP
    // without a duration puts it back to 0 at once.
    EXPECT_NEAR(content->getPositionY(), 160.f, 8.f);
    seconds(0.6);
    EXPECT_FLOAT_EQ(content->getPositionY(), 320.f);
    send("UP");
    EXPECT_FLOAT_EQ(content->getPositionY(), 0.f);

    send("OFF,0.3");
    seconds(0.4);
    EXPECT_FALSE(frame->isVisible());
    auto* fort = static_cast<eng::Sprite*>(content->getChildByTag(PhotoLayer::kFortPicture));
    // A picture name also brings a hidden layer back, opaque, with no ON before it.
    send("photo_apple");
    EXPECT_TRUE(container->isVisible() && frame->isVisible());
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_GT(fort->getContentSize().width, 0.f);
}

} // namespace
