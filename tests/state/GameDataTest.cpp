#include "support/GameDataFixture.h"

#include <filesystem>

namespace {

using fixture::GameDataTest;
using fixture::textOf;

TEST_F(GameDataTest, OpeningAndScriptsAreReadRowByRow)
{
    EXPECT_EQ(rm->getOpeningCount(), 3);
    EXPECT_EQ(rm->getOpeningText(1), "森の奥に");
    EXPECT_EQ(rm->getOpeningBgm(), "bgm_opening");
    EXPECT_EQ(rm->getMessageCount("txt_opening"), 2);
    EXPECT_EQ(rm->getMessageText("txt_opening", 0), "はじめまして");
    EXPECT_EQ(rm->getMessageCommand("txt_opening", 0), "FACE:HIME");
    EXPECT_EQ(rm->getMessageCommand("txt_stage01", 0), "BGM:bgm_stage");
    // Scripts and rows the tables lack read as empty instead of failing.
    EXPECT_EQ(rm->getMessageCount("txt_missing"), 0);
    EXPECT_EQ(rm->getMessageText("txt_opening", 5), "");
    EXPECT_EQ(rm->getOpeningText(-1), "");
}

TEST_F(GameDataTest, LevelTablesEndAtLevelOneHundred)
{
    EXPECT_EQ(rm->getAreaDataSec(4, 1), fixture::secOf(4, 1));
    EXPECT_EQ(rm->getAreaDataSec(4, 100), fixture::secOf(4, 100));
    EXPECT_EQ(rm->getAreaDataLvup(13, 100), fixture::lvupOf(13, 100));
    EXPECT_EQ(rm->getAreaDataSec(4, 101), 0.0);
    EXPECT_EQ(rm->getAreaDataLvup(4, 101), 0.0);
    EXPECT_EQ(rm->getAreaDataSec(14, 1), 0.0);
}

TEST_F(GameDataTest, AreaRecords)
{
    EXPECT_EQ(rm->getAreaName(2), "エリア2");
    EXPECT_EQ(rm->getStoryName(2), "物語2");
    EXPECT_EQ(rm->getAreaCostume(3), 3);
    EXPECT_EQ(rm->getAreaBalcony(5), "balcony_5");
    EXPECT_EQ(rm->getAreaBg(5), "bg_area_5.png");
    EXPECT_EQ(rm->getAreaBgm(5), "bgm_area_5.mp3");
    EXPECT_EQ(rm->getAreaFortHpMax(5), fixture::fortHpOf(5));
}

TEST_F(GameDataTest, FortPictureFollowsTheRemainingStrength)
{
    const std::pair<float, const char*> cases[] = {{100, "fort_7_01"}, {51, "fort_7_01"}, {50, "fort_7_02"},
                                                   {1, "fort_7_02"},   {0, "fort_7_03"},  {-3, "fort_7_03"}};
    for (const auto& [percent, name] : cases)
        EXPECT_EQ(rm->getAreaFortBg(7, percent), name) << percent;
}

TEST_F(GameDataTest, TalkCharacters)
{
    EXPECT_EQ(rm->getMessageCharaName("OFF"), "");
    EXPECT_EQ(rm->getMessageCharaName("HIME"), "白雪姫");
    EXPECT_EQ(rm->getMessageCharAnime("HIME", 0), "");
    EXPECT_EQ(rm->getMessageCharAnime("HIME", 2), "hime_02.png");
    EXPECT_EQ(rm->getMessageCharResouce("KOBITO"), "Images/character/tex_face_kobito.plist");
    EXPECT_FLOAT_EQ(rm->getMessageCharScale("HIME"), 0.8f);
    EXPECT_FLOAT_EQ(rm->getMessageCharScale("KOBITO"), 1.0f);
}

TEST_F(GameDataTest, RareRecordsAndStars)
{
    EXPECT_EQ(rm->getRareyName(12), "レア12");
    EXPECT_EQ(rm->getRareStage(12), 6);
    EXPECT_EQ(rm->getRareStageLv(12), 12);
    EXPECT_FLOAT_EQ(rm->getRareStagePercent(12), 0.5f);
    EXPECT_FLOAT_EQ(rm->getRareItemPercent(12), 1.5f);
    EXPECT_EQ(rm->getRareAdd(12), 12000);
    EXPECT_EQ(rm->getRareAddStr(12), "12,000人");
    EXPECT_EQ(rm->getRareItemNumber(12), 1);
    EXPECT_EQ(rm->getRareMessageOpen2(12), 5);
    const char* const stars[] = {"☆☆☆☆☆", "★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};
    for (int rare = 6; rare <= 11; ++rare)
        EXPECT_EQ(rm->getRareDegreeStr(rare), stars[rare % 6]) << rare;
    rm->setRareFind(3, 1234);
    EXPECT_EQ(rm->getRareFindStr(3), "1,234回");
}

TEST_F(GameDataTest, RareProfilesUnlockWithCatches)
{
    rm->setRareFind(2, 2);
    EXPECT_EQ(rm->getRareMessage11(2), "？？？？");
    EXPECT_EQ(rm->getRareMessage12(2), "3回で解放");
    rm->setRareFind(2, 3);
    EXPECT_EQ(rm->getRareMessage11(2), "見出し1-2");
    EXPECT_EQ(rm->getRareMessage12(2), "本文1-2");
    EXPECT_EQ(rm->getRareMessage21(2), "？？？？");
    EXPECT_EQ(rm->getRareMessage22(2), "5回で解放");
    rm->setRareFind(2, 10);
    EXPECT_EQ(rm->getRareMessage31(2), "見出し3-2");
    EXPECT_EQ(rm->getRareMessage32(2), "本文3-2");
}

TEST_F(GameDataTest, ItemRecordsPricesAndCounts)
{
    EXPECT_EQ(rm->getItemName(ItemKind::Guard), "アイテム1");
    EXPECT_EQ(rm->getItemText(ItemKind::RareCall), "説明3");
    EXPECT_EQ(rm->getItemUseText(ItemKind::Boost), "結果2");
    EXPECT_EQ(rm->getItemUse2Text(ItemKind::Boost), "結果2-2");
    EXPECT_EQ(rm->getItemFileName(ItemKind::RareCall), "item_3.png");

    rm->setGameMode(GameMode::FreePlay);
    rm->setItemUse(ItemKind::Guard, 4);
    rm->setItemCount(ItemKind::Guard, 99);
    rm->setItemCount(ItemKind::Boost, 1234);
    EXPECT_EQ(rm->getItemPrice(ItemKind::Guard, 1), 500.0);
    EXPECT_EQ(rm->getItemCountStr(ItemKind::Guard), "x 4回分") << "item 1 shows its guard charges";
    EXPECT_EQ(rm->getItemCountStr(ItemKind::Boost), "x 1,234個");
    EXPECT_EQ(rm->getItemCountStr(ItemKind::RareCall), "x 0枚");
    EXPECT_EQ(rm->getItemCountStr(itemKindFromNumber(4)), "");

    rm->setGameMode(GameMode::Replay);
    EXPECT_EQ(rm->getItemPrice(ItemKind::Guard, 1), 100.0);
    EXPECT_EQ(rm->getItemCountStr(ItemKind::Guard), "x 0回分");
    EXPECT_EQ(rm->getItemCountStr(ItemKind::Boost), "x 0個");
}

TEST_F(GameDataTest, FortLineOfTheBattleResult)
{
    rm->setNowAreaNumber(1); // maximum 2000
    const std::pair<double, const char*> cases[] = {{2000, "txt_pa_fort_m3"}, {1001, "txt_pa_fort_m3"},
                                                    {1000, "txt_pa_fort_m2"}, {1, "txt_pa_fort_m2"},
                                                    {0, "txt_pa_fort_m1"},    {-50, "txt_pa_fort_m1"}};
    for (const auto& [hp, key] : cases) {
        rm->setAreaFortHp(hp);
        EXPECT_EQ(rm->getTextPopBattleResultFort(), textOf(key)) << hp;
    }
}

TEST_F(GameDataTest, TextGettersReadTheirOwnKeys)
{
    const std::pair<std::string, std::string> cases[] = {
        {rm->getTextVitalityGauge(), "txt_vitality"},
        {rm->getTextStartButton(), "txt_startbutton"},
        {rm->getTextItemPopPurchese(), "txt_pop_item_purchase"},
        {rm->getTextPopEndingClearTw(), "txt_pop_gm_clear_tw"},
        {rm->getTextMenuReservationResultError(), "txt_reservation_ng"},
        {rm->getTwitterText(), "txt_sns_tw"},
        // The reservation title's key has a full-width low line, not an underscore.
        {rm->getTextMenuReservationTitle(), "txt＿reservation"},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(text, textOf(key));
    EXPECT_EQ(rm->getReviewUrl(), "https://review.example.org/peace");
}

TEST_F(GameDataTest, MissingTablesReadAsEmptyWithoutFailing)
{
    std::filesystem::remove_all(resources + "lists");
    rm->loadData();
    EXPECT_EQ(rm->getOpeningCount(), 0);
    EXPECT_EQ(rm->getAreaName(3), "");
    EXPECT_EQ(rm->getAreaFortHpMax(3), 0.0);
    EXPECT_EQ(rm->getRareMessage12(1), "");
    EXPECT_EQ(rm->getItemPrice(ItemKind::Guard, 0), 0.0);
    EXPECT_EQ(rm->getCalcSecCount(), 0.0);
    EXPECT_EQ(rm->getMotivationDownSec(), 0);
    EXPECT_EQ(rm->getEnemyUpperTime(1), 0);
    rm->sendGatEvent(1);
    rm->sendGatScnen(1);
}

} // namespace
