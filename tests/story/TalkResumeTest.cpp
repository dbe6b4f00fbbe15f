/*
 * Checks where a saved talk page is taken up again and which tags must be run before it is shown.
 * The message table is written and reloaded once for each test; rowToResume is then asked about a
 * script, a saved row and the state of the game, and standingCommands about the rows before a
 * page. The state lives in shared progress, inventory and storage objects, so it is reset before
 * each case.
 */
#include "story/TalkResume.h"

#include "state/GameData.h"
#include "state/GameDataTables.h"
#include "state/GameModel.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "support/GameDataFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// Scripts of the real lengths; the rows of the first tutorial carry the kinds of
// tags a resumed page must set again or leave alone.
class TalkResumeTest : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        ValueMap table = fixture::messageTable();
        const std::pair<const char*, int> lengths[] = {
            {"txt_tutorial_02", 7}, {"txt_tutorial_03", 8}, {"txt_tutorial_04", 24}, {"txt_ending", 11}};
        // Filler rows: these scripts matter for their length alone, which sets the row that counts
        // as their end.
        for (const auto& [script, rows] : lengths)
            table[script] = Value(ValueVector(rows, row("…", "")));
        ValueVector first(15, row("…", ""));
        first[0] = row("[ACT=FRAME_TOP]ここは はじまりの森。", "[FL=OFF][BG=OFF][BGM=bgm_home][FR=mirror,ノーマル]");
        first[1] = row("[ACT=FRAME_BOTTOM]ピースは[WAI=1.5]…", "[FR=OFF][SE=se_st_happy]");
        // The photo tag sits in the text and the face in the command, so both columns have to be
        // searched. The finger action and the SHA tag are there to be left out.
        first[2] =
            row("[PHO=ON,0.3]見てください[ACT=WFINGER,やる気]", "[FR=mirror,応援][BGM=bgm_story_happy][SHA=0.6]");
        table["txt_tutorial_01"] = Value(first);
        eng::plist::writeFile(resources + GameDataTables::kMessageFile, table);
        reloadGameData();
    }

    // The save of a game in the forest, with nothing given, bought or used yet.
    void startOver()
    {
        // The cases share one test, so whatever an earlier case stored would still be there
        // without this.
        progress().setNowAreaNumber(kHomeArea);
        progress().setAreaFortHp(gameData().getAreaFortHpMax(kHomeArea));
        progress().setAreaLevel(kFirstArea, 1);
        for (ItemKind item : kItemKinds) {
            inventory().setItemCount(item, 0);
            inventory().setItemUse(item, 0);
        }
        // These are the keys that the cases below pass to onEventItem. Clearing them keeps a gift
        // from one case from counting as given in the next.
        for (const char* gift : {"S6Q896QP_txt_tutorial_03", "S6Q896QP_txt_tutorial_04"})
            StorageManager::getInstance()->saveBool(gift, false);
    }

    // The order is text, then command, the reverse of the (command, text) pairs in the story
    // fixture.
    static Value row(const char* text, const char* command)
    {
        return Value(ValueMap{{"text", Value(text)}, {"command", Value(command)}});
    }
};

TEST_F(TalkResumeTest, APageResumesItselfTheStartOfItsMenuStepsOrPastAGoalAlreadyMet)
{
    struct Case {
        const char* what;
        const char* script;
        int savedRow;
        std::function<void()> save;
        int resumesAt;
    };
    const auto nothing = []() {};
    const auto inVillage = []() { progress().setNowAreaNumber(kFirstArea); };
    const auto levelFive = []() { progress().setAreaLevel(kFirstArea, 5); };
    const auto fortFell = []() { progress().setAreaFortHp(0.0); };
    const auto guardBought = []() { inventory().setItemUse(ItemKind::Guard, 1); };
    // A gift that was given and has a count of 0 has been used up, while appleHeld leaves 1.
    // Setting the count outright makes the case independent of how many the gift adds.
    const auto appleEaten = []() {
        inventory().onEventItem("S6Q896QP_txt_tutorial_04");
        inventory().setItemCount(ItemKind::Boost, 0);
    };
    const auto appleHeld = []() {
        inventory().onEventItem("S6Q896QP_txt_tutorial_04");
        inventory().setItemCount(ItemKind::Boost, 1);
    };
    const auto bellRung = []() {
        inventory().onEventItem("S6Q896QP_txt_tutorial_03");
        inventory().setItemCount(ItemKind::RareCall, 0);
    };
    // Three outcomes are mixed here. A plain page returns its own row; a page whose menus are gone
    // goes back to where its steps begin, as from 10 to 8; a goal already met skips ahead, as from
    // 16 to 18 once the apple is eaten. A row past the end is cut to the row count, so 99 becomes
    // 8 in a script of 8 rows.
    const Case cases[] = {
        {"a talk page resumes itself", "txt_tutorial_01", 5, nothing, 5},
        {"the first tutorial's battle, fort standing", "txt_tutorial_01", 10, nothing, 10},
        {"the first tutorial's battle, fort fallen", "txt_tutorial_01", 10, fortFell, 11},
        {"moved on to the village before its page was saved", "txt_tutorial_01", 12, inVillage, 13},
        {"a page after the move", "txt_tutorial_01", 14, inVillage, 14},
        {"the level-up's menus are gone", "txt_tutorial_02", 3, nothing, 1},
        {"the village already at level 5", "txt_tutorial_02", 4, levelFive, 5},
        {"the guard's menus are gone", "txt_tutorial_04", 10, nothing, 8},
        {"a guard charge already bought", "txt_tutorial_04", 11, guardBought, 12},
        {"the golden apple still held", "txt_tutorial_04", 17, appleHeld, 14},
        {"the golden apple eaten", "txt_tutorial_04", 16, appleEaten, 18},
        {"the silver bell rung", "txt_tutorial_04", 20, bellRung, 22},
        {"the wolf's page", "txt_tutorial_04", 2, nothing, 2},
        {"the final battle's second try, fort fallen", "txt_ending", 4,
         []() {
             progress().setNowAreaNumber(kLastArea);
             progress().setAreaFortHp(0.0);
         },
         5},
        {"the script's end: what follows it", "txt_tutorial_03", 8, nothing, 8},
        {"a row beyond the script", "txt_tutorial_03", 99, nothing, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before save(), which adds only what its case needs to the fresh state.
        startOver();
        c.save();
        EXPECT_EQ(talkresume::rowToResume(c.script, c.savedRow), c.resumesAt);
    }
}

TEST_F(TalkResumeTest, AResumedPageGetsTheFacesMusicPhotoAndWindowPlaceLeftStandingButNoSoundOrAction)
{
    // No row comes before the first one, so there is nothing to set again.
    EXPECT_EQ(talkresume::standingCommands("txt_tutorial_01", 0), "");
    // Rows 0 to 2 are gathered, the command before the text in each. Face, background and photo
    // tags keep their order, but only the last music and the last window place survive: bgm_home
    // gives way to bgm_story_happy and FRAME_TOP to FRAME_BOTTOM. The wait, the sound, SHA and the
    // finger action drop out.
    EXPECT_EQ(talkresume::standingCommands("txt_tutorial_01", 3),
              "[FL=OFF][BG=OFF][FR=mirror,ノーマル][FR=OFF][FR=mirror,応援][PHO=ON,0.3][BGM=bgm_story_happy]"
              "[ACT=FRAME_BOTTOM]");
}

} // namespace
