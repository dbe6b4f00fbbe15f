/*
 * Puts rare characters on a people field and checks who appears, who is saved and what a tap does.
 * The fixture sets the current area to 3, whose rares are 5 and 6, and collects the number carried
 * by each caught event. A test adds a field, brings rares out through its methods or the area's
 * custom events, steps frames, then compares the field's sprites and slots with the counts in
 * rareProgress().
 */
#include "FieldFixture.h"
#include "field/RareSprite.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "support/Touches.h"
#include "widgets/AreaEventName.h"

#include <gtest/gtest.h>

namespace {

// In the test tables rare n belongs to area (n + 1) / 2, from area level n, at 0.5 %.
class RareTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        progress().setNowAreaNumber(3); // rares 5 and 6
        caught.clear();
        // The callback captures this, so the listener is kept in a member and TearDown takes it
        // off before the test object goes away.
        listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            RareSprite::kCaughtEvent, [this](eng::EventCustom* e) { caught.push_back(e->getPayload().getInt()); });
    }
    void TearDown() override
    {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        FieldTest::TearDown();
    }

    // Picks the rares by type, so self-appearing and summoned ones both come back, in child order.
    // The pointers are not owned and hold only while the sprites stay on the field.
    static std::vector<RareSprite*> rares(PeoplesLayer* field)
    {
        std::vector<RareSprite*> out;
        for (eng::Node* child : field->getPeopleContainer()->getChildren())
            if (auto* rare = dynamic_cast<RareSprite*>(child)) out.push_back(rare);
        return out;
    }
    // A finger down and up on the rare character (untextured in the test data, so it
    // gets a size to be hit).
    void tap(RareSprite* rare)
    {
        rare->setContentSize({100, 100});
        frames(1);
        // (50, 50) is the middle of the 100x100 box in the sprite's own space, so the tap lands on
        // the rare wherever it has walked.
        fixture::tap(rare->convertToWorldSpace({50, 50}));
    }

    // Rare numbers in the order their caught events arrived.
    std::vector<int> caught;
    eng::EventListenerCustom* listener = nullptr;
};

TEST_F(RareTest, SlotsAreTheFirstTwoRaresOfTheArea)
{
    PeoplesLayer* field = addField(3);
    // By the table rule (5 + 1) / 2 and (6 + 1) / 2 both give 3 in whole numbers, so area 3 owns 5
    // and 6. No rare from 1 up gives 0, so both slots of the home area read 0.
    EXPECT_EQ(field->getRareSlot(0), 5);
    EXPECT_EQ(field->getRareSlot(1), 6);
    PeoplesLayer* home = addField(0);
    EXPECT_EQ(home->getRareSlot(0), 0);
    EXPECT_EQ(home->getRareSlot(1), 0);
}

TEST_F(RareTest, OnlyOneComesByItselfAndOnlyFromItsLevel)
{
    PeoplesLayer* field = addField(3);
    // Rare 5 needs level 5 and rare 6 level 6, so at level 4 neither may come however often the
    // check runs.
    progress().setAreaLevel(3, 4); // below both thresholds
    for (int i = 0; i < 500; ++i)
        field->checkRarePeople(60.f);
    EXPECT_TRUE(rares(field).empty());

    field->itemRarePop(6); // summoned ones do not block the self-appearing one
    progress().setAreaLevel(3, 100);
    // At 0.5 % a roll, 2000 rolls all miss with a chance of about 0.00004, so one is as good as
    // sure to come. The calls after that must not add a second.
    for (int i = 0; i < 2000; ++i)
        field->checkRarePeople(60.f);
    EXPECT_EQ(countNamed(field, RareSprite::kName), 1);
    EXPECT_EQ(countNamed(field, RareSprite::kItemName), 1);
    // The two sprites may stand in either order, so the name decides which one came by itself.
    const int self = rares(field)[0]->getName() == RareSprite::kName ? rares(field)[0]->getRareNumber()
                                                                     : rares(field)[1]->getRareNumber();
    EXPECT_EQ(rareProgress().getSaveNormalRare(self), 1);
    // Slot 0 holds rare 5 and slot 1 rare 6.
    EXPECT_TRUE(field->isRareShown(self == 5 ? 0 : 1));

    PeoplesLayer* closed = addField(4, false);
    // Level 100 is above what area 4's rares 7 and 8 need, so the level is not what keeps this
    // field empty.
    progress().setAreaLevel(4, 100);
    for (int i = 0; i < 2000; ++i)
        closed->checkRarePeople(60.f);
    EXPECT_TRUE(rares(closed).empty());
}

TEST_F(RareTest, SummonsForOtherAreasAreIgnoredAndTheFieldRestoresWhatWasOut)
{
    PeoplesLayer* field = addField(3);
    // Rare 7 belongs to area 4, since (7 + 1) / 2 is 4. The event is addressed to area 3 and its
    // field must drop it, while rare 5 below is accepted.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::areaEventName(PeoplesLayer::kItemRareEvent, 3), 7);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::areaEventName(PeoplesLayer::kCallRareEvent, 3), 5);
    ASSERT_EQ(rares(field).size(), 1u);
    EXPECT_TRUE(field->isRareShown(0));

    // The new field is built from the saved counts: two summoned and one self-appeared for rare 6
    // give three sprites. Rare 5 has no saved count, so slot 0 stays empty although the earlier
    // event brought it out.
    rareProgress().incSaveRare(6);
    rareProgress().incSaveRare(6);
    rareProgress().incSaveNormalRare(6);
    PeoplesLayer* again = addField(3);
    EXPECT_EQ(countNamed(again, RareSprite::kItemName), 2);
    EXPECT_EQ(countNamed(again, RareSprite::kName), 1);
    EXPECT_TRUE(again->isRareShown(1));
    EXPECT_FALSE(again->isRareShown(0));
}

TEST_F(RareTest, ACatchIsClaimedOnceAndTakenOffTheRecords)
{
    PeoplesLayer* field = addField(3);
    // Each pop is paired with a saved count, so that the catch has a 1 to take down to 0.
    rareProgress().incSaveNormalRare(5);
    field->normalRarePop(5);
    rareProgress().incSaveRare(6);
    field->itemRarePop(6);
    seconds(3.5f); // both have walked in
    std::vector<RareSprite*> out = rares(field);
    ASSERT_EQ(out.size(), 2u);
    RareSprite* self = out[0]->getRareNumber() == 5 ? out[0] : out[1];
    RareSprite* summoned = out[0]->getRareNumber() == 6 ? out[0] : out[1];

    progress().onButtonMask(Progress::eMaskRare); // blocked: nothing happens
    tap(self);
    EXPECT_TRUE(caught.empty());
    progress().offButtonMask(Progress::eMaskRare);

    tap(self);
    EXPECT_EQ(caught, std::vector<int>{5});
    EXPECT_FALSE(field->isRareShown(0));
    EXPECT_EQ(rareProgress().getSaveNormalRare(5), 0);
    ASSERT_FALSE(audio->effects().empty());
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_rare_get.mp3");

    // Rare 6 now has a find count before it is caught, and the catch plays se_rare_tap instead of
    // the se_rare_get heard for rare 5.
    rareProgress().setRareFind(6, 3);
    tap(summoned);
    EXPECT_EQ(caught, (std::vector<int>{5, 6}));
    EXPECT_EQ(rareProgress().getSaveRare(6), 0);
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_rare_tap.mp3");
    frames(1);
    EXPECT_TRUE(rares(field).empty());
}

TEST_F(RareTest, RareCharactersKeepToTheirBandAndBombsLeaveThemBe)
{
    PeoplesLayer* field = addField(3);
    // The same rare is summoned six times, and each summon adds its own sprite.
    for (int i = 0; i < 6; ++i)
        field->itemRarePop(5);
    seconds(30.f);
    for (RareSprite* rare : rares(field)) {
        const eng::Vec3 w = rare->getWorldPosition();
        EXPECT_GE(w.z, -30.f);
        EXPECT_LE(w.z, 170.f);
        EXPECT_LE(std::abs(w.x), 200.f);
        EXPECT_NE(rare->getStatus(), RareSprite::eWalkIn);
    }
    // The bomb goes off at x 0, z 50, inside the band the rares walk in, so they are around it
    // when it bursts. They must neither leave nor be turned over.
    eng::ValueMap at{{"POSX", eng::Value(0)}, {"POSY", eng::Value(0)}, {"POSZ", eng::Value(50)}};
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::areaEventName(PeoplesLayer::kBombEvent, 3), at);
    frames(2);
    EXPECT_EQ(rares(field).size(), 6u);
    for (RareSprite* rare : rares(field))
        EXPECT_EQ(rare->getRotation(), 0.f);
}

} // namespace
