// The balance simulator plays by the main scene's rules: from the same save and the
// same random seed, an hour of play and an hour away end in the same progress.
#include "MainSceneFixture.h"
#include "engine/io/Random.h"
#include "state/GameData.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "tools/balance/sim/SimulatedGame.h"

#include <ostream>

namespace {

using fixture::MainSceneTest;

struct Snapshot {
    double peace, total;
    int vitality, motivation, raids, guardCharges;
    long long peaceTime, vitalityTime, motivationTime;

    bool operator==(const Snapshot&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Snapshot& s)
    {
        return out << "peace " << s.peace << " (total " << s.total << "), vitality " << s.vitality << ", motivation "
                   << s.motivation << ", raids " << s.raids << ", guard charges " << s.guardCharges << ", times "
                   << s.peaceTime << " " << s.vitalityTime << " " << s.motivationTime;
    }
};

class SimulatorAgreementTest : public MainSceneTest {
protected:
    static constexpr long long kHourMs = 3600 * 1000LL;

    // Area 3 at a higher level, the vitality low and the motivation high, so the
    // hour refills, decays and crosses the motivation's bands.
    void writeStart()
    {
        clock->set(fixture::kStartMs);
        writeStartedGame(3);
        progress().setAreaLevel(2, 7);
        progress().setAreaClearFlag(2, true);
        progress().setAreaLevel(3, 12);
        progress().setVitalityGauge(1);
        progress().setMotivationGauge(480);
        inventory().setItemUse(ItemKind::Guard, 2);
        playStatistics().setEnemyIn(0);
        playStatistics().setEnemyAttack(0);
        StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 0.0);
    }

    Snapshot snapshot() const
    {
        return {
            progress().getPeaceCount(),      progress().getPeaceTotal(),        progress().getVitalityGauge(),
            progress().getMotivationGauge(), playStatistics().getEnemyAttack(), inventory().getItemUse(ItemKind::Guard),
            progress().getPeaceTime(),       progress().getVitalityTime(),      progress().getMotivationTime()};
    }
};

TEST_F(SimulatorAgreementTest, AnHourOfPlayEndsAsInTheGame)
{
    writeStart();
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    for (int second = 0; second < 3600; ++second) {
        clock->advance(1.0);
        scene->calcStatus();
    }
    const Snapshot game = snapshot();
    EXPECT_LT(game.motivation, 400) << "the hour crossed a band";
    EXPECT_EQ(game.vitality, gameData().getVitalityGaugeMax()) << "the hour refilled the gauge";

    writeStart();
    for (int second = 0; second < 3600; ++second) {
        clock->advance(1.0);
        sim::stepRules(*clock);
    }
    EXPECT_EQ(snapshot(), game);
}

TEST_F(SimulatorAgreementTest, AnHourAwayWithItsRaidsEndsAsInTheGame)
{
    writeStart();
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isEnemyCheck());
    clock->set(fixture::kStartMs + 4 * kHourMs); // the tables' raids come one to three hours apart
    progress().onWillEnterForeground();
    eng::Random::getInstance().seed(11);
    scene->calcBackGround();
    const Snapshot game = snapshot();
    EXPECT_GT(game.raids, 0);

    writeStart();
    eng::Random::getInstance().seed(11);
    sim::settleAway(*clock, 4 * 3600);
    EXPECT_EQ(snapshot(), game);
}

} // namespace
