/*
 * Runs single fields for set stretches of time, then checks how many people are in, what they are
 * doing and what a bomb does to them. A field draws on a pool of 300 sprites and lets in one
 * person per half second until it reaches a maximum, which depends on the area's level and, for
 * area 0, on whether it is current. When the maximum drops, people leave again. Bombs come as
 * custom events named by area; their damage waits in the raid state and is taken off the peace in
 * progress.
 */
#include "FieldFixture.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/AreaEventName.h"
#include "widgets/SmokeSprite.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using eng::Value;
using eng::ValueMap;

// The payload of a bomb event: the point of impact as three integers.
ValueMap impactAt(int x, int y, int z) { return {{"POSX", Value(x)}, {"POSY", Value(y)}, {"POSZ", Value(z)}}; }

void dispatch(const std::string& name, eng::EventPayload payload)
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, std::move(payload));
}

TEST_F(FieldTest, ANewAreaFillsToItsMaximumOnePersonPerHalfSecond)
{
    progress().setNowAreaNumber(3);
    progress().setAreaLevel(3, 1); // display maximum 20
    PeoplesLayer* field = addField(3);
    // All 300 sprites exist from the start and wait hidden, so letting someone in changes a
    // sprite's status and creates no node.
    EXPECT_EQ(people(field).size(), 300u);
    EXPECT_EQ(countStatus(field, PeopleSprite::eHidden), 300);

    // Entries fall at 0.5, 1, 1.5 and 2 s, which makes 4; the extra 0.1 s keeps the check off the
    // edge of an interval.
    seconds(2.1f);
    EXPECT_EQ(field->getPeopleCount(), 4);
    // About 22 s would let in 44 people, so the 20 comes from the maximum and not from the time.
    seconds(20.f);
    EXPECT_EQ(field->getPeopleCount(), 20);
    EXPECT_EQ(300 - countStatus(field, PeopleSprite::eHidden), 20);
    for (PeopleSprite* person : people(field))
        EXPECT_EQ(person->isVisible(), person->getStatus() != PeopleSprite::eHidden);
}

TEST_F(FieldTest, AClosedAreaShowsItsNoticeAndLetsNobodyInUntilItOpens)
{
    progress().setNowAreaNumber(2);
    PeoplesLayer* field = addField(5, false);
    seconds(3.f);
    EXPECT_EQ(field->getPeopleCount(), 0);
    // Nobody is queued while the area is closed, so opening it does not release a crowd.
    EXPECT_FALSE(field->hasEntryRequest());

    field->updateArea(); // neither current nor cleared: stays closed
    EXPECT_FALSE(field->isActive());
    progress().setAreaClearFlag(5, true);
    field->updateArea();
    EXPECT_TRUE(field->isActive());
    // Two entries in 1.1 s: the intake counts from the opening, and the three closed seconds are
    // not made up for.
    seconds(1.1f);
    EXPECT_EQ(field->getPeopleCount(), 2);
}

TEST_F(FieldTest, TooManyPeopleLeaveOneAFrameLongestStandingFirstAndWalkersNever)
{
    // Area 0 shows its fixed 10 while current, else 20 by level; start with 20 in.
    progress().setNowAreaNumber(1);
    progress().setAreaLevel(0, 1);
    PeoplesLayer* field = addField(0);
    // Twelve seconds leave room for 24 entries, enough to reach the maximum of 20.
    seconds(12.f);
    ASSERT_EQ(field->getPeopleCount(), 20);
    frames(200); // everyone has arrived

    std::vector<PeopleSprite*> inField;
    for (PeopleSprite* person : people(field))
        if (person->getStatus() != PeopleSprite::eHidden) inField.push_back(person);

    // Freeze the field: everyone walks except two standers with known standing times.
    for (PeopleSprite* person : inField)
        person->move(person->getWorldPosition() + eng::Vec3(1, 0, 0), 100.f, false);
    // With the others walking, these two are the only ones who can be sent off.
    inField[3]->stop();
    inField[7]->stop();
    frames(5);
    ASSERT_GT(inField[3]->getStandingFrames(), 0);

    progress().setNowAreaNumber(0); // the maximum drops to 10
    // Worked out before the frame that sends someone away. If both have stood equally long, the
    // one earlier in the list is expected to go first.
    const PeopleSprite* first =
        inField[3]->getStandingFrames() >= inField[7]->getStandingFrames() ? inField[3] : inField[7];
    frames(1);
    // The count drops as soon as the walk out begins, while the sprite is still on its way.
    EXPECT_EQ(field->getPeopleCount(), 19);
    EXPECT_EQ(first->getStatus(), PeopleSprite::eWalkOut);
    frames(1);
    EXPECT_EQ(field->getPeopleCount(), 18);
    EXPECT_EQ(inField[3]->getStatus(), PeopleSprite::eWalkOut);
    EXPECT_EQ(inField[7]->getStatus(), PeopleSprite::eWalkOut);
    frames(3); // only walkers left: nobody leaves although there are too many
    EXPECT_EQ(field->getPeopleCount(), 18);

    // A sprite that has left is hidden again and can serve a later newcomer.
    seconds(3.2f); // the leavers fade out and return to the pool
    EXPECT_EQ(inField[3]->getStatus(), PeopleSprite::eHidden);
    EXPECT_FALSE(inField[3]->isVisible());
}

// Out of view nobody is seen to walk off: one of those standing goes each half second.
TEST_F(FieldTest, ARestingFieldWithTooManyPeopleLetsThemGoUnseenOneEachCheck)
{
    progress().setNowAreaNumber(1);
    progress().setAreaLevel(0, 1);
    PeoplesLayer* field = addField(0);
    seconds(12.f);
    frames(200);
    ASSERT_EQ(field->getPeopleCount(), 20);
    field->setResting(true);
    const int hidden = countStatus(field, PeopleSprite::eHidden);
    progress().setNowAreaNumber(0); // the maximum drops to 10
    // One second holds two checks, so 20 becomes 18 and not yet 10.
    seconds(1.f);
    EXPECT_EQ(field->getPeopleCount(), 18);
    // The two go straight to hidden, without passing through the walk out.
    EXPECT_EQ(countStatus(field, PeopleSprite::eHidden), hidden + 2);
    EXPECT_EQ(countStatus(field, PeopleSprite::eWalkOut), 0);
}

TEST_F(FieldTest, PeopleDrawInDepthOrderAndWanderOnlyInsideTheWalkingArea)
{
    progress().setNowAreaNumber(1);
    // A high maximum keeps people coming in for the whole 40 s, about 80 of them.
    progress().setAreaLevel(1, 80); // 300 people
    PeoplesLayer* field = addField(1);
    seconds(40.f);
    int standing = 0;
    for (PeopleSprite* person : people(field)) {
        // Walkers are skipped because they come in from x = ±600, outside the bounds checked here.
        if (person->getStatus() != PeopleSprite::eStand) continue;
        ++standing;
        const eng::Vec3 w = person->getWorldPosition();
        EXPECT_GE(w.x, -200.f);
        EXPECT_LE(w.x, 200.f);
        EXPECT_GE(w.z, -180.f);
        EXPECT_LE(w.z, 200.f);
    }
    // Makes sure that the bounds above were tested on a fair number of people.
    EXPECT_GT(standing, 20);

    frames(1);
    // Children are drawn in list order, later ones on top. People farther away sit higher on the
    // screen, so y must not rise along the list, give or take one point.
    const auto& children = field->getPeopleContainer()->getChildren();
    float previousY = 1e9f;
    for (eng::Node* child : children) {
        // People still off screen (just sent in from x = ±600) are sorted from the next frame.
        if (!child->isVisible() || std::abs(static_cast<PeopleSprite*>(child)->getWorldPosition().x) > 400.f) continue;
        EXPECT_LE(child->getPositionY(), previousY + 1.f) << "drawn behind a farther person";
        previousY = child->getPositionY();
    }
}

TEST_F(FieldTest, ABombBlowsAwayEveryoneNearItAndTakesTheDamageOffThePeace)
{
    progress().setNowAreaNumber(4);
    PeoplesLayer* field = addField(4);
    seconds(12.f);
    ASSERT_EQ(field->getPeopleCount(), 20);
    frames(200);

    std::vector<PeopleSprite*> shown;
    for (PeopleSprite* person : people(field))
        if (person->getStatus() != PeopleSprite::eHidden) shown.push_back(person);
    // One standing inside the radius, one walking out inside it, one just outside.
    shown[0]->stop();
    shown[0]->setWorldPosition({0, 0, 0});
    // The impact below is at height 30. Measured with the height, this person would be about 142
    // away and out of reach like the one at 140; a hit shows that only the distance on the ground
    // counts.
    shown[1]->setWorldPosition({139, 0, 0});
    shown[1]->frameOut();
    shown[2]->stop();
    shown[2]->setWorldPosition({0, 0, 140});
    // This corner is about 269 from the impact, well out of reach.
    for (std::size_t i = 3; i < shown.size(); ++i) {
        shown[i]->stop();
        shown[i]->setWorldPosition({-200, 0, -180});
    }

    progress().setPeaceCount(1000);
    raidState().setEnemyAttackCount(250.7);
    dispatch(events::areaEventName(PeoplesLayer::kBombEvent, 4), impactAt(0, 30, 0));

    EXPECT_EQ(shown[0]->getStatus(), PeopleSprite::eBlowup);
    EXPECT_EQ(shown[1]->getStatus(), PeopleSprite::eBlowup);
    EXPECT_EQ(shown[2]->getStatus(), PeopleSprite::eStand);
    // Two people were hit, so 20 - 2 = 18.
    EXPECT_EQ(field->getPeopleCount(), 18);
    EXPECT_EQ(countNamed(field, SmokeSprite::kName), 8);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1000 - 250.7);
    // The damage is used up by the bomb, so it cannot be charged twice.
    EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 0.0);

    seconds(1.1f);
    EXPECT_EQ(shown[0]->getStatus(), PeopleSprite::eHidden);
    seconds(0.5f); // the last puff waits at most 0.6 s, shows 0.7 s and fades in 0.2 s
    EXPECT_EQ(countNamed(field, SmokeSprite::kName), 0);
}

TEST_F(FieldTest, BombCountsNeverGoBelowZeroPeaceNeverBelowZeroAndReplaysLoseNothing)
{
    progress().setNowAreaNumber(6);
    PeoplesLayer* field = addField(6);
    seconds(1.2f);
    frames(200);
    // Puts everyone in the field on the point of impact, so the first bomb hits them all.
    for (PeopleSprite* person : people(field))
        if (person->getStatus() != PeopleSprite::eHidden) person->setWorldPosition({0, 0, 0});
    const std::string bomb = events::areaEventName(PeoplesLayer::kBombEvent, 6);

    struct Case {
        int mode;
        double peace, damage, after;
    };
    // Damage of 300 against 100 peace stops at 0, and 500 - 60 gives 440 in mode 1. Modes 13 and
    // 14 leave the peace as it was, yet the waiting damage is cleared in each case.
    const Case cases[] = {{1, 100, 300, 0}, {13, 100, 60, 100}, {14, 500, 60, 500}, {1, 500, 60, 440}};
    for (const Case& c : cases) {
        progress().setGameMode(gameModeFromStored(c.mode));
        progress().setPeaceCount(c.peace);
        raidState().setEnemyAttackCount(c.damage);
        dispatch(bomb, impactAt(0, 0, 0));
        EXPECT_DOUBLE_EQ(progress().getPeaceCount(), c.after) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 0.0);
        EXPECT_GE(field->getPeopleCount(), 0);
    }
    // The people already flying are counted out again, but the count stays at 0.
    EXPECT_EQ(field->getPeopleCount(), 0);
    // Another area's bomb does not land here.
    raidState().setEnemyAttackCount(5);
    dispatch(events::areaEventName(PeoplesLayer::kBombEvent, 7), impactAt(0, 0, 0));
    EXPECT_DOUBLE_EQ(raidState().getEnemyAttackCount(), 5.0);
}

} // namespace
