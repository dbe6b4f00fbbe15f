// Which rare character the rare-call item brings, by area and by weight.

#include "menus/RareCall.h"

#include "state/GameModel.h"
#include "support/GameDataFixture.h"

#include <cmath>

namespace {

class RareCallTest : public fixture::GameDataTest {
protected:
    // Weight `weight(n)` for character n.
    template <class Weight> void useWeights(Weight weight)
    {
        // Only item_pop is replaced in the standard table. The changed table has to be written and
        // the game data reloaded before runningSums() or drawRare() can see the new weights.
        auto table = fixture::stageParameterTable();
        for (int n = 1; n <= 24; ++n)
            table["rare_chara"].asValueMap()["rare_" + std::to_string(n)].asValueMap()["item_pop"] =
                eng::Value(weight(n));
        eng::plist::writeFile(resources + "lists/db_stage_parameter.plist", table);
        reloadGameData();
    }
    // 0.25 × n (25 n rolls each), exact in binary.
    void useRisingWeights()
    {
        useWeights([](int n) { return 0.25 * n; });
    }
};

TEST_F(RareCallTest, OnlyTheCharactersOfTheAreasSoFarTakePart)
{
    useRisingWeights();
    const auto sums = rarecall::runningSums();
    // The weights count in hundredths: character 1 adds 0.25 × 100 = 25, the first six add 25 × 21
    // = 525 and all 24 add 25 × 300 = 7,500.
    EXPECT_EQ(sums[1], 25);
    EXPECT_EQ(sums[6], 525);
    EXPECT_EQ(sums[24], 7500);
    // Each area adds two characters: area 1 ends at the sum of character 2, 25 + 50 = 75, and area
    // 3 at that of character 6. Area 13 has no more to add and stays at 7,500.
    const struct {
        int area;
        int limit;
    } cases[] = {{0, 0}, {1, 75}, {3, 525}, {12, 7500}, {13, 7500}};
    for (const auto& c : cases)
        EXPECT_EQ(rarecall::rollLimit(sums, c.area), c.limit) << "area " << c.area;
}

TEST_F(RareCallTest, ARollPicksTheFirstCharacterWhoseSumReachesIt)
{
    useRisingWeights();
    const auto sums = rarecall::runningSums();
    const struct {
        int roll;
        int rare;
    } cases[] = {{0, 1}, {25, 1}, {26, 2}, {75, 2}, {76, 3}, {375, 5}, {376, 6}, {525, 6}, {7500, 24}};
    for (const auto& c : cases)
        EXPECT_EQ(rarecall::rareForRoll(sums, c.roll), c.rare) << "roll " << c.roll;
}

TEST_F(RareCallTest, EachStepOfTheSumIsCutToAWholeNumber)
{
    // 33.7 a step: 33 cut, 34 rounded.
    useWeights([](int) { return 0.337; });
    EXPECT_EQ(rarecall::runningSums()[10], 330); // not 337, nor 340
}

TEST_F(RareCallTest, DrawsInAreaThreeFollowTheWeightsOfTheFirstSix)
{
    useRisingWeights();
    int counts[25] = {};
    constexpr int kDraws = 4200;
    for (int i = 0; i < kDraws; ++i)
        ++counts[rarecall::drawRare(3)];
    for (int n = 7; n <= 24; ++n)
        EXPECT_EQ(counts[n], 0) << "rare " << n;
    // Character n has 25 n of the 526 rolls (the first also takes roll 0).
    for (int n = 1; n <= 6; ++n) {
        // For character 6 this is 4,200 × 150 / 526, about 1,198, with a tolerance of about 173.
        // Five times the square root is wide enough that chance alone very seldom fails the test.
        const double expected = kDraws * (25.0 * n + (n == 1 ? 1 : 0)) / 526.0;
        EXPECT_NEAR(counts[n], expected, 5.0 * std::sqrt(expected)) << "rare " << n;
    }
    EXPECT_EQ(rarecall::drawRare(0), 1);
}

} // namespace
