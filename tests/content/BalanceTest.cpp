// The balance numbers: the committed tables are what the balance tool writes, and
// the tutorial can be played with the peace it starts with and grants.
#include "ContentTables.h"
#include "Markup.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using content::at;
using content::tables;

double fortHp(int area)
{
    return at(at(at(tables().stageParameter, "scene").asValueMap(), "area_" + std::to_string(area)).asValueMap(), "hp")
        .asDouble();
}

double levelPrice(int area, int level)
{
    const auto& record = at(tables().stageData, "area_" + std::to_string(area)).asValueMap();
    return at(record, "lvup").asValueVector().at(level - 1).asDouble();
}

// The PEACE gift of a script, 0 when it has none.
double peaceGift(const std::string& script)
{
    for (const auto& row : at(tables().messages, script).asValueVector())
        for (const char* key : {"command", "text"})
            for (const auto& tag : content::scanTags(at(row.asValueMap(), key).asString()))
                if (tag.prefix == "[ACT" && tag.para.starts_with("PEACE,"))
                    return std::atof(tag.para.substr(6).c_str());
    return 0.0;
}

TEST(Balance, CommittedTablesFollowTheCurve)
{
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    std::string command = "python3 " PEACE_TEST_SOURCE_DIR "/tools/balance/balance.py --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/balance/balance.py --write";
}

TEST(Balance, SimulatedPlayersMeetTheTargets)
{
    // The simulator plays the committed tables for twenty seeds and exits 1 when a
    // target is missed: the tutorial battle, the active player's 5-10 days, and no
    // area taking more than twice as long as the one before for either player.
    const std::string simulator = PEACE_TEST_BALANCE_SIM;
    if (simulator.empty()) GTEST_SKIP() << "the balance simulator is not built";
    const auto plot = std::filesystem::temp_directory_path() / "peace_balance_test.svg";
    const std::string command = "'" + simulator + "' '" + plot.string() + "' 1 20 > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run build/tools/balance_sim to see the missed target";
    std::filesystem::remove(plot);
}

TEST(Balance, TutorialFortFallsToTheStartingPeace)
{
    double initPeace = at(at(tables().gameParameter, "game").asValueMap(), "init_peace").asDouble();
    // Ten taps strike for the whole population that went into battle.
    EXPECT_LE(fortHp(0), initPeace);
    // A new game stores area 1's full fort; area 0 reads it capped to its own maximum.
    EXPECT_LE(fortHp(0), fortHp(1));
}

TEST(Balance, TutorialGiftsPayForAreaOneUpToLevelFive)
{
    // The tutorial battle spends every peace; what the first two tutorials give
    // afterwards must buy area 1's levels 2 … 5, which the second tutorial waits for.
    double cost = 0.0;
    for (int level = 2; level <= 5; ++level)
        cost += levelPrice(1, level);
    EXPECT_GE(peaceGift("txt_tutorial_01") + peaceGift("txt_tutorial_02"), cost);
}

TEST(Balance, GuardExchangeInTheTutorialIsPaidFor)
{
    // The tutorial waits for the first guard exchange, which needs its price in hand.
    const auto& prices = at(tables().gameParameter, "nomal_item_price").asValueVector();
    ASSERT_FALSE(prices.empty());
    EXPECT_GE(peaceGift("txt_tutorial_04"), prices[0].asDouble());
}

} // namespace
