/*
 * Reads the game's data tables through their getters and compares the answers with the small
 * tables that the GameDataTest fixture supplies. The fixture functions secOf, lvupOf, fortHpOf and
 * textOf give many of the expected values, so a change to them moves the expectations too. Getters
 * that join table text with saved state, such as the rare profiles, the item counts and the fort
 * line, get that state first through progress(), inventory() or rareProgress(). The last test
 * takes the tables away and expects empty texts and zeros.
 */
#include "state/GameData.h"

#include "state/GameModel.h"
#include "state/Inventory.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "support/GameDataFixture.h"

#include <filesystem>

namespace {

using fixture::GameDataTest;
using fixture::textOf;

TEST_F(GameDataTest, OpeningAndScriptsAreReadRowByRow)
{
    EXPECT_EQ(gameData().getOpeningCount(), 3);
    EXPECT_EQ(gameData().getOpeningText(1), "森の奥に");
    EXPECT_EQ(gameData().getOpeningBgm(), "bgm_opening");
    // Script rows count from 0: txt_opening has the rows 0 and 1, so index 5 further down lies
    // past its end.
    EXPECT_EQ(gameData().getMessageCount("txt_opening"), 2);
    EXPECT_EQ(gameData().getMessageText("txt_opening", 0), "はじめまして");
    EXPECT_EQ(gameData().getMessageCommand("txt_opening", 0), "FACE:HIME");
    EXPECT_EQ(gameData().getMessageCommand("txt_stage01", 0), "BGM:bgm_stage");
    // Scripts and rows the tables lack read as empty instead of failing.
    EXPECT_EQ(gameData().getMessageCount("txt_missing"), 0);
    EXPECT_EQ(gameData().getMessageText("txt_opening", 5), "");
    EXPECT_EQ(gameData().getOpeningText(-1), "");
}

TEST_F(GameDataTest, LevelTablesEndAtLevelOneHundred)
{
    // Levels 1 and 100 are the two ends of the table, and 13 is the last area with rows. One step
    // further, level 101 or area 14 gives 0.0 instead of the nearest row.
    EXPECT_EQ(gameData().getAreaDataSec(4, 1), fixture::secOf(4, 1));
    EXPECT_EQ(gameData().getAreaDataSec(4, 100), fixture::secOf(4, 100));
    EXPECT_EQ(gameData().getAreaDataLvup(13, 100), fixture::lvupOf(13, 100));
    EXPECT_EQ(gameData().getAreaDataSec(4, 101), 0.0);
    EXPECT_EQ(gameData().getAreaDataLvup(4, 101), 0.0);
    EXPECT_EQ(gameData().getAreaDataSec(14, 1), 0.0);
}

TEST_F(GameDataTest, AreaRecords)
{
    // The expected names carry their area's number, so a getter that reads a neighbouring row
    // fails here.
    EXPECT_EQ(gameData().getAreaName(2), "エリア2");
    EXPECT_EQ(gameData().getStoryName(2), "物語2");
    EXPECT_EQ(gameData().getAreaCostume(3), 3);
    EXPECT_EQ(gameData().getAreaBalcony(5), "balcony_5");
    EXPECT_EQ(gameData().getAreaBg(5), "bg_area_5.png");
    EXPECT_EQ(gameData().getAreaBgm(5), "bgm_area_5.mp3");
    EXPECT_EQ(gameData().getAreaFortHpMax(5), fixture::fortHpOf(5));
}

TEST_F(GameDataTest, FortPictureFollowsTheRemainingStrength)
{
    // The picture changes at 50 and at 0: above 50 percent gives _01, from 50 down to just above 0
    // gives _02, and 0 or less gives _03. The pairs 51 and 50, and 1 and 0, stand on the two sides
    // of these changes.
    const std::pair<float, const char*> cases[] = {{100, "fort_7_01"}, {51, "fort_7_01"}, {50, "fort_7_02"},
                                                   {1, "fort_7_02"},   {0, "fort_7_03"},  {-3, "fort_7_03"}};
    for (const auto& [percent, name] : cases)
        EXPECT_EQ(gameData().getAreaFortBg(7, percent), name) << percent;
}

TEST_F(GameDataTest, TalkCharacters)
{
    // OFF is a tag that gives no name, and animation number 0 gives no picture; number 2 is
    // written with two digits, as in hime_02.png.
    EXPECT_EQ(gameData().getMessageCharaName("OFF"), "");
    EXPECT_EQ(gameData().getMessageCharaName("HIME"), "白雪姫");
    EXPECT_EQ(gameData().getMessageCharAnime("HIME", 0), "");
    EXPECT_EQ(gameData().getMessageCharAnime("HIME", 2), "hime_02.png");
    EXPECT_EQ(gameData().getMessageCharResource("KOBITO"), "Images/character/tex_face_kobito.plist");
    EXPECT_FLOAT_EQ(gameData().getMessageCharScale("HIME"), 0.8f);
    EXPECT_FLOAT_EQ(gameData().getMessageCharScale("KOBITO"), 1.0f);
}

TEST_F(GameDataTest, RareRecordsAndStars)
{
    EXPECT_EQ(gameData().getRareName(12), "レア12");
    EXPECT_EQ(gameData().getRareStage(12), 6);
    EXPECT_EQ(gameData().getRareStageLv(12), 12);
    EXPECT_FLOAT_EQ(gameData().getRareStagePercent(12), 0.5f);
    EXPECT_FLOAT_EQ(gameData().getRareItemPercent(12), 1.5f);
    EXPECT_EQ(gameData().getRareAdd(12), 12000);
    EXPECT_EQ(gameData().getRareAddStr(12), "12,000人");
    EXPECT_EQ(gameData().getRareItemNumber(12), 1);
    EXPECT_EQ(gameData().getRareMessageOpen2(12), 5);
    // The stars follow the remainder of the rare's number divided by 6, so rares 6 to 11 run from
    // no star to five: 6 % 6 is 0 and 11 % 6 is 5.
    const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    for (int rare = 6; rare <= 11; ++rare)
        EXPECT_EQ(gameData().getRareDegreeStr(rare), stars[rare % 6]) << rare;
    rareProgress().setRareFind(3, 1234);
    EXPECT_EQ(rareProgress().getRareFindStr(3), "1,234回");
}

TEST_F(GameDataTest, RareProfilesUnlockWithCatches)
{
    // The first profile opens at 3 catches and the second at 5; with 10 the third is open too.
    // While one is closed, its heading reads ？？？？ and its body tells how many catches it needs.
    // With 3 catches the first pair is therefore readable while the second still asks for 5.
    rareProgress().setRareFind(2, 2);
    EXPECT_EQ(rareProgress().getRareMessage11(2), "？？？？");
    EXPECT_EQ(rareProgress().getRareMessage12(2), "3回で解放");
    rareProgress().setRareFind(2, 3);
    EXPECT_EQ(rareProgress().getRareMessage11(2), "見出し1-2");
    EXPECT_EQ(rareProgress().getRareMessage12(2), "本文1-2");
    EXPECT_EQ(rareProgress().getRareMessage21(2), "？？？？");
    EXPECT_EQ(rareProgress().getRareMessage22(2), "5回で解放");
    rareProgress().setRareFind(2, 10);
    EXPECT_EQ(rareProgress().getRareMessage31(2), "見出し3-2");
    EXPECT_EQ(rareProgress().getRareMessage32(2), "本文3-2");
}

TEST_F(GameDataTest, ItemRecordsPricesAndCounts)
{
    EXPECT_EQ(gameData().getItemName(ItemKind::Guard), "アイテム1");
    EXPECT_EQ(gameData().getItemText(ItemKind::RareCall), "説明3");
    EXPECT_EQ(gameData().getItemUseText(ItemKind::Boost), "結果2");
    EXPECT_EQ(gameData().getItemUse2Text(ItemKind::Boost), "結果2-2");
    EXPECT_EQ(gameData().getItemFileName(ItemKind::RareCall), "item_3.png");

    progress().setGameMode(GameMode::FreePlay);
    // Guard gets 4 charges in use and 99 in stock, two different numbers, so the text x 4回分 below
    // must come from the charges. The other two kinds show their stock, with different counting
    // words.
    inventory().setItemUse(ItemKind::Guard, 4);
    inventory().setItemCount(ItemKind::Guard, 99);
    inventory().setItemCount(ItemKind::Boost, 1234);
    EXPECT_EQ(inventory().getItemPrice(ItemKind::Guard, 1), 500.0);
    EXPECT_EQ(inventory().getItemCountStr(ItemKind::Guard), "x 4回分") << "item 1 shows its guard charges";
    EXPECT_EQ(inventory().getItemCountStr(ItemKind::Boost), "x 1,234個");
    EXPECT_EQ(inventory().getItemCountStr(ItemKind::RareCall), "x 0枚");
    // Number 4 lies beyond the three kinds read above and gives an empty text.
    EXPECT_EQ(inventory().getItemCountStr(itemKindFromNumber(4)), "");

    // Nothing is taken from the stored charges or stock here, yet in a replayed story both read as
    // 0, and the guard's price at index 1 falls from 500 to 100.
    progress().setGameMode(GameMode::Replay);
    EXPECT_EQ(inventory().getItemPrice(ItemKind::Guard, 1), 100.0);
    EXPECT_EQ(inventory().getItemCountStr(ItemKind::Guard), "x 0回分");
    EXPECT_EQ(inventory().getItemCountStr(ItemKind::Boost), "x 0個");
}

TEST_F(GameDataTest, FortLineOfTheBattleResult)
{
    progress().setNowAreaNumber(1); // maximum 2000
    // Half of the maximum is 1000: 1001 still gives the m3 line, 1000 down to 1 the m2 line, and 0
    // or less the m1 line. The area has to be set first, as the maximum belongs to it.
    const std::pair<double, const char*> cases[] = {{2000, "txt_pa_fort_m3"}, {1001, "txt_pa_fort_m3"},
                                                    {1000, "txt_pa_fort_m2"}, {1, "txt_pa_fort_m2"},
                                                    {0, "txt_pa_fort_m1"},    {-50, "txt_pa_fort_m1"}};
    for (const auto& [hp, key] : cases) {
        progress().setAreaFortHp(hp);
        EXPECT_EQ(progress().getTextPopBattleResultFort(), textOf(key)) << hp;
    }
}

TEST_F(GameDataTest, TextGettersReadTheirOwnKeys)
{
    // The left side is what a TextKey returns, the right side the table key it must be read from;
    // textOf turns that key into the fixture's text for the comparison.
    const std::pair<std::string, std::string> cases[] = {
        {gameTexts().get(TextKey::VitalityGauge), "txt_vitality"},
        {gameTexts().get(TextKey::StartButton), "txt_startbutton"},
        {gameTexts().get(TextKey::ItemPopPurchese), "txt_pop_item_purchase"},
        {gameTexts().get(TextKey::PopEndingClearTw), "txt_pop_gm_clear_tw"},
        {gameTexts().get(TextKey::MenuReservationResultError), "txt_reservation_ng"},
        {gameTexts().get(TextKey::TwitterPost), "txt_sns_tw"},
        // The reservation title's key has a full-width low line, not an underscore.
        {gameTexts().get(TextKey::MenuReservationTitle), "txt＿reservation"},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(text, textOf(key));
    EXPECT_EQ(gameData().getReviewUrl(), "https://review.example.org/peace");
}

TEST_F(GameDataTest, MissingTablesReadAsEmptyWithoutFailing)
{
    // The folder goes before the reload, so that the reload finds no lists to read.
    std::filesystem::remove_all(resources + "lists");
    reloadGameData();
    EXPECT_EQ(gameData().getOpeningCount(), 0);
    EXPECT_EQ(gameData().getAreaName(3), "");
    EXPECT_EQ(gameData().getAreaFortHpMax(3), 0.0);
    EXPECT_EQ(rareProgress().getRareMessage12(1), "");
    EXPECT_EQ(inventory().getItemPrice(ItemKind::Guard, 0), 0.0);
    EXPECT_EQ(productionRules().getCalcSecCount(), 0.0);
    EXPECT_EQ(productionRules().getMotivationDownSec(), 0);
    EXPECT_EQ(gameData().getEnemyUpperTime(1), 0);
    // These two calls give no result to compare; the test asks that they return without failing
    // when the tables are gone.
    gameData().sendGatEvent(1);
    gameData().sendGatScnen(1);
}

} // namespace
