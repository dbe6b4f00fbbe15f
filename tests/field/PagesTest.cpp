/*
 * Plays the paged fields and the characters in front of them through touches, page changes and
 * custom events. SetUp switches to free play and listens to three events, whose names collect in
 * one list in order of arrival; tests clear it between steps or compare it whole. Whether a
 * gesture works depends on shared progress state: the current area, game mode, button masks, flags
 * and vitality. Pages count from 0 and areas from 1, so area 5 is page 4, while areas 0 and 13
 * have no page of their own and open on page 0.
 */
#include "FieldFixture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "field/GuardSprite.h"
#include "field/PeoplePageLayer.h"
#include "state/AdCounters.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "support/Touches.h"
#include "widgets/AreaEventName.h"
#include "widgets/CustomPageView.h"
#include "widgets/GameEvents.h"
#include "widgets/MainCharaSprite.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Adds real pictures and a log of events to the field fixture. The listeners capture this fixture,
// so each one is kept in a list and removed in TearDown before the base class resets the Director.
class PagesTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        progress().setGameMode(GameMode::FreePlay);
        // The real arrows and characters, so that they have a size to be touched.
        for (const char* sheet : {"/Images/tex_ui_main.plist", "/Images/character/tex_chara_01.plist",
                                  "/Images/character/tex_guard_01.plist"})
            eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(PEACE_TEST_RESOURCES) + sheet);
        auto* events = eng::Director::getInstance()->getEventDispatcher();
        for (const char* name : {events::kStartBattle, events::kTutorialControlUsed, events::kPrincessTapped})
            listeners.push_back(
                events->addCustomEventListener(name, [this, name](eng::EventCustom*) { heard.push_back(name); }));
    }
    void TearDown() override
    {
        for (auto* listener : listeners)
            eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        FieldTest::TearDown();
    }

    PeoplePageLayer* addPages(int area)
    {
        // Set before the pages are built, so that the page they open on belongs to the current
        // area.
        progress().setNowAreaNumber(area);
        PeoplePageLayer* pages = PeoplePageLayer::create(area);
        scene->addChild(pages);
        frames(1);
        return pages;
    }
    static void drag(eng::Vec2 from, eng::Vec2 to, int steps = 30) { fixture::drag(from, to, steps); }
    // A tap is a drag with no steps that ends where it began.
    static void tap(eng::Vec2 at) { fixture::drag(at, at, 0); }
    static eng::Vec2 middleOf(const eng::Node* node) { return fixture::middleOf(*node); }

    std::vector<std::string> heard;
    std::vector<eng::EventListenerCustom*> listeners;
};

// Each case starts from a known page, drags sideways and compares the page index with the one kept
// in progress. From page 4, 99 points to the left stay on page 4 and 100 turn to page 5. Pages 0
// and 11 are the ends, where a drag outwards has nowhere to go.
TEST_F(PagesTest, DragsTurnThePageFrom100PointsAndTheEndsSnapBackAtOnce)
{
    PeoplePageLayer* pages = addPages(5);
    CustomPageView* view = pages->getPageView();
    ASSERT_EQ(view->getCurrentPageIndex(), 4);
    EXPECT_EQ(progress().getNowPage(), 4);

    struct Case {
        int page;
        float distance; // negative: towards the next page
        int expected;
        // True where the page must be back at x = 0 as soon as the finger lifts, before the 30
        // frames that let a turn play out.
        bool atOnce;
    };
    const Case cases[] = {
        {4, -99.f, 4, false}, {4, -100.f, 5, false}, {5, 100.f, 4, false}, {0, 150.f, 0, true}, {11, -150.f, 11, true}};
    for (const Case& c : cases) {
        view->changeToPage(c.page);
        drag({320, 450}, {320 + c.distance, 450});
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(view->getPage(c.page)->getPositionX(), 0.f) << c.distance;
        }
        frames(30);
        EXPECT_EQ(view->getCurrentPageIndex(), c.expected) << c.distance << " from page " << c.page;
        EXPECT_EQ(progress().getNowPage(), c.expected);
    }
    // The index stays at 11, where the last case left it.
    view->changeToPage(12); // no such page
    EXPECT_EQ(view->getCurrentPageIndex(), 11);
}

// Fields out of view hold their people where they are, mid-walk, while newcomers
// appear unseen at their spots; the game behind them (bombs, the peace they cost)
// goes on.
TEST_F(PagesTest, OnlyTheFieldsInViewMoveAndAFieldBroughtBackResumesWhereItStood)
{
    // Area 5 is current and areas 4 and 6 are cleared, so all three fields are open and a field at
    // rest is resting because it is out of view, not because it is closed.
    for (int area = 4; area <= 6; ++area)
        progress().setAreaClearFlag(area, area != 5);
    PeoplePageLayer* pages = addPages(5);
    CustomPageView* view = pages->getPageView();
    PeoplesLayer* sixth = pages->getField(6);
    EXPECT_FALSE(pages->getField(5)->isResting());
    EXPECT_TRUE(pages->getField(4)->isResting());
    EXPECT_TRUE(sixth->isResting());

    view->changeToPage(5);
    seconds(3.f); // people come in on the sixth field and are still walking
    ASSERT_FALSE(sixth->isResting());
    EXPECT_TRUE(pages->getField(5)->isResting());
    view->changeToPage(4);
    frames(1);
    ASSERT_TRUE(sixth->isResting());
    const int count = sixth->getPeopleCount();
    // Notes where everyone in the sixth field stands at the moment it comes to rest. Hidden
    // sprites are left out, since newcomers may use them later and would then change position.
    std::vector<std::pair<PeopleSprite*, eng::Vec2>> there;
    for (PeopleSprite* person : people(sixth))
        if (person->getStatus() != PeopleSprite::eHidden) there.emplace_back(person, person->getPosition());
    // Those noted must be the whole count, or someone could move without the checks below
    // noticing.
    ASSERT_EQ(static_cast<int>(there.size()), count);
    const auto stillWhereTheyWere = [&there] {
        return std::all_of(there.begin(), there.end(),
                           [](const auto& p) { return p.first->getPosition() == p.second; });
    };

    // Two seconds at one person per half second add 2 / 0.5 = 4 newcomers, while the people
    // already there stay put.
    seconds(2.f);
    EXPECT_TRUE(stillWhereTheyWere());
    EXPECT_EQ(sixth->getPeopleCount(), count + 4) << "one comes in every half second, unseen";
    // Standing, walking in and wandering must add up to the full count, so nobody on the resting
    // field is walking out.
    EXPECT_EQ(countStatus(sixth, PeopleSprite::eStand),
              count + 4 - countStatus(sixth, PeopleSprite::eWalkIn) - countStatus(sixth, PeopleSprite::eWander));

    // Taken off the stage and back (a scene laid over and removed), it still rests.
    pages->retain();
    // The retain above keeps the pages alive while they have no parent; the release below gives
    // that hold back once the scene has them again.
    pages->removeFromParentAndCleanup(false);
    scene->addChild(pages);
    pages->release();
    seconds(1.f);
    EXPECT_TRUE(stillWhereTheyWere());

    // Half dragged towards it, the field shows and moves again.
    for (const float x : {400.f, 370.f, 340.f}) {
        // The finger goes from 400 to 340, 60 points to the left and short of the 100 that turn a
        // page. It stays down through the next second, which keeps the sixth field partly in view.
        fixture::touch(x == 400.f ? eng::TouchPhase::Began : eng::TouchPhase::Moved, {x, 450});
        frames(1);
    }
    EXPECT_FALSE(sixth->isResting());
    seconds(1.f);
    EXPECT_FALSE(stillWhereTheyWere()) << "its people walk on";
    fixture::touch(eng::TouchPhase::Ended, {340, 450});

    // Puts the field out of view again, so that the bomb below falls on a resting one.
    view->changeToPage(4);
    frames(1);
    ASSERT_TRUE(sixth->isResting());
    progress().setPeaceCount(1000);
    raidState().setEnemyAttackCount(100);
    // The event name carries area 6 and the damage comes from the raid state: 1000 - 100 leaves
    // 900.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::areaEventName(PeoplesLayer::kBombEvent, 6),
        eng::ValueMap{{"POSX", eng::Value(0)}, {"POSY", eng::Value(0)}, {"POSZ", eng::Value(0)}});
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 900.0) << "a bomb on a resting field still costs peace";
}

TEST_F(PagesTest, ArrowsWorkOnlyWhileShownAndInFreePlay)
{
    PeoplePageLayer* pages = addPages(1);
    frames(200); // both arrows have faded out after the first turn
    eng::ui::Button* right = pages->getRightArrow();
    // Without a loaded picture the arrow would have no area to touch, and the checks that nothing
    // happens would pass for the wrong reason.
    ASSERT_GT(right->getContentSize().width, 0.f);
    tap(middleOf(right));
    frames(30);
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 0) << "a faded arrow does nothing";

    // Changing to the page already shown is enough to bring the arrows back.
    pages->getPageView()->changeToPage(0); // the arrows show again for two seconds
    // The last tap comes about 15 + 30 = 45 frames after this page change, well inside the two
    // seconds (120 frames) for which the arrows show. The game mode alone therefore decides
    // between the two taps.
    frames(15);
    progress().setGameMode(GameMode::StageStory);
    tap(middleOf(right));
    frames(30);
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 0) << "only in free play";
    progress().setGameMode(GameMode::FreePlay);
    tap(middleOf(right));
    frames(30);
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 1);
}

// The swipe up must cover more than 250 points: 251 starts the battle and 250 does not. The cases
// after that swipe 400 points and break one condition at a time, each being put right before the
// next, so that a silent swipe has a single cause.
TEST_F(PagesTest, SwipesUpAskForTheBattleOnlyWhereAndWhenTheyMay)
{
    PeoplePageLayer* pages = addPages(3);
    const eng::Vec2 start(560, 300);
    drag(start, start + eng::Vec2(0, 251));
    EXPECT_EQ(heard, std::vector<std::string>{events::kStartBattle});

    heard.clear();
    drag(start, start + eng::Vec2(0, 250)); // not far enough
    drag(start + eng::Vec2(0, 400), start); // downwards
    // Page 3 belongs to area 4 while the current area is still 3.
    pages->getPageView()->changeToPage(3);  // another area's page
    drag(start, start + eng::Vec2(0, 400));
    pages->getPageView()->changeToPage(2);
    progress().onButtonMask(Progress::eMaskAttack);
    drag(start, start + eng::Vec2(0, 400));
    progress().offButtonMask(Progress::eMaskAttack);
    progress().setGameFlag(5, 1); // after the ending
    drag(start, start + eng::Vec2(0, 400));
    EXPECT_TRUE(heard.empty());

    progress().setGameFlag(5, 0);
    // The same swipe reports that the tutorial's control was used and does not start a battle.
    progress().setGameMode(GameMode::Tutorial3); // a tutorial waits for the swipe
    drag(start, start + eng::Vec2(0, 400));
    EXPECT_EQ(heard, std::vector<std::string>{events::kTutorialControlUsed});
}

TEST_F(PagesTest, AreasWithoutAPageOpenOnTheFirstAndAreaZeroSwipesOnAnyPage)
{
    PeoplePageLayer* pages = addPages(0);
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 0);
    // With area 0 current, page 7 takes the swipe too, though it belongs to area 8.
    pages->getPageView()->changeToPage(7);
    drag({560, 300}, {560, 700});
    EXPECT_EQ(heard, std::vector<std::string>{events::kStartBattle});

    pages->addEventArea(13);
    ASSERT_NE(pages->getChildByTag(PeoplePageLayer::kEventAreaTag), nullptr);
    pages->removeEventArea();
    // The event area is looked for a frame after the request to remove it.
    frames(1);
    EXPECT_EQ(pages->getChildByTag(PeoplePageLayer::kEventAreaTag), nullptr);

    PeoplePageLayer* last = addPages(13);
    EXPECT_EQ(last->getPageView()->getCurrentPageIndex(), 0);
}

// Checks the button and the swipe against the same cases, so the two cannot come to disagree. Area
// 3 has them on its own page 2 but not on page 5, while areas 0 and 13 have them on the pages
// tried here.
TEST_F(PagesTest, TheAttackButtonShowsOnTheCurrentAreasPageAndAnywhereForTheForestAndTheCastle)
{
    std::vector<bool> shown;
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    listeners.push_back(events->addCustomEventListener(events::kAttackButton, [&shown](eng::EventCustom* event) {
        shown.push_back(event->getPayload().getValueMap().at(events::kKeyAttackEnabled).asBool());
    }));
    struct Case {
        int area;
        int page;
        bool attack;
    };
    for (const Case c : {Case{3, 2, true}, Case{3, 5, false}, Case{0, 4, true}, Case{13, 0, true}, Case{13, 7, true}}) {
        PeoplePageLayer* pages = addPages(c.area);
        // Drops what building the pages may have sent. The comparison below then needs exactly one
        // button event from the page change, with the right flag.
        shown.clear();
        pages->getPageView()->changeToPage(c.page);
        EXPECT_EQ(shown, std::vector<bool>{c.attack}) << "area " << c.area << ", page " << c.page;
        heard.clear();
        drag({560, 300}, {560, 700});
        EXPECT_EQ(heard.size(), c.attack ? 1u : 0u) << "the swipe up, area " << c.area << ", page " << c.page;
        // Pages left in the scene would also take the next case's swipe.
        pages->removeFromParent();
    }
}

TEST_F(PagesTest, TheHomeEventJumpsOrScrollsAndUpdateAreaOpensFields)
{
    PeoplePageLayer* pages = addPages(4);
    EXPECT_FALSE(pages->getField(5)->isActive());
    progress().setNowAreaNumber(5);
    // Area 5 opens because it is now the current one; area 6 is neither current nor cleared and
    // stays closed.
    pages->updateArea();
    EXPECT_TRUE(pages->getField(5)->isActive());
    EXPECT_FALSE(pages->getField(6)->isActive());

    auto* events = eng::Director::getInstance()->getEventDispatcher();
    // The payload chooses the way there: true puts the page in place at once, so its position is 0
    // without a frame in between.
    events->dispatchCustomEvent(events::kGoHomeArea, true);
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 4);
    EXPECT_FLOAT_EQ(pages->getPageView()->getPage(4)->getPositionX(), 0.f);
    progress().setNowAreaNumber(9);
    // With false, page 8 is still on its way right after the event and is reached within the 30
    // frames below.
    events->dispatchCustomEvent(events::kGoHomeArea, false);
    EXPECT_NE(pages->getPageView()->getPage(8)->getPositionX(), 0.f) << "scrolls, not jumps";
    frames(30);
    EXPECT_EQ(progress().getNowPage(), 8);
}

TEST_F(PagesTest, ThePrincessCheersForVitalityAndTheLastPointAsksForAnAd)
{
    progress().setNowAreaNumber(2);
    // The second argument makes the character display-only when true; this one takes taps.
    MainCharaSprite* princess = MainCharaSprite::create(1, false);
    scene->addChild(princess);
    frames(1);
    const eng::Vec2 at = middleOf(princess);

    // At zero vitality a tap changes nothing: no event, no cheer and no move of the ad counter.
    progress().setVitalityGauge(0);
    tap(at);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(princess->getState(), MainCharaSprite::eIdle);
    EXPECT_EQ(adCounters().getReqAdInter(), 0);

    // With the last point, one tap sends the event, starts the cheer, plays the yell and takes the
    // ad counter from 0 to 6.
    progress().setVitalityGauge(1);
    tap(at);
    EXPECT_EQ(heard, std::vector<std::string>{events::kPrincessTapped});
    EXPECT_EQ(princess->getState(), MainCharaSprite::eCheer);
    EXPECT_EQ(adCounters().getReqAdInter(), 6);
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_game_yell.mp3");

    princess->setDefaultPatt(0); // already shown: the cheer goes on
    EXPECT_EQ(princess->getState(), MainCharaSprite::eCheer);
    // A different default pattern does end the cheer, unlike setting the one in use.
    princess->setDefaultPatt(2);
    EXPECT_EQ(princess->getState(), MainCharaSprite::eIdle);
    EXPECT_EQ(princess->getDefPattName(), "main_01_05.png");

    heard.clear();
    // Vitality is filled up again, so only the area and then the mask can keep the next two taps
    // silent.
    progress().setVitalityGauge(5);
    progress().setNowAreaNumber(12); // before the ending she does not cheer in area 12
    tap(at);
    progress().setNowAreaNumber(2);
    progress().onButtonMask(Progress::eMaskPrincess);
    tap(at);
    EXPECT_TRUE(heard.empty());

    MainCharaSprite* shown = MainCharaSprite::create(1, true);
    // Order 5 puts the display-only princess above the first one. The single event must come from
    // the one beneath, whose mask is lifted before the tap.
    scene->addChild(shown, 5);
    progress().offButtonMask(Progress::eMaskPrincess);
    tap(middleOf(shown));
    EXPECT_EQ(heard, std::vector<std::string>{events::kPrincessTapped}) << "the display-only one lets it through";
}

// The guard is added after the princess and moved to her position, so both lie under the same tap.
// Masking him lets that tap through to her. Area 2 and a vitality of 5 let her answer, which
// leaves the guard as the one thing that can silence it.
TEST_F(PagesTest, TheGuardKeepsTapsFromTheFieldUnlessMasked)
{
    GuardSprite* guard = GuardSprite::create();
    MainCharaSprite* princess = MainCharaSprite::create(1, false);
    scene->addChild(princess);
    scene->addChild(guard);
    guard->setPosition(princess->getPosition());
    progress().setNowAreaNumber(2);
    progress().setVitalityGauge(5);
    frames(1);
    tap(middleOf(princess));
    EXPECT_TRUE(heard.empty()) << "the prince stands in front";
    progress().onButtonMask(Progress::eMaskPrince);
    tap(middleOf(princess));
    EXPECT_EQ(heard, std::vector<std::string>{events::kPrincessTapped});
    guard->setPattType(1);
    EXPECT_EQ(guard->getPattern(), 1);
    // Exactly one action runs after the change, so animations do not pile up from pattern to
    // pattern.
    EXPECT_EQ(guard->getNumberOfRunningActions(), 1u);
}

} // namespace
