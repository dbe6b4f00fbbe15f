#pragma once
// The progress of a game past its tutorials, written through the model: the
// current area `area` in free play, every area at level 1 with its story seen up to
// `area`, vitality full, motivation 0, every time base at `nowMs`, no posting
// bonus running, the raid tutorial done and the enemy an hour away.

#include "state/GameData.h"
#include "state/GameMode.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "state/RaidState.h"

namespace fixture {

inline void writeStartedGame(int area, long long nowMs)
{
    progress().setNowAreaNumber(area);
    progress().setGameMode(GameMode::FreePlay);
    progress().clearButtonMask();
    for (int flag = 0; flag <= 4; ++flag)
        progress().setGameFlag(flag, 1);
    for (int a = 0; a <= 13; ++a) {
        progress().setAreaLevel(a, 1);
        progress().setAreaEventFlag(a, a <= area);
        progress().setAreaClearFlag(a, false);
    }
    progress().setVitalityTime(nowMs);
    progress().setVitalityGauge(gameData().getVitalityGaugeMax());
    progress().setMotivationTime(nowMs);
    progress().setMotivationGauge(0);
    progress().setPeaceTime(nowMs);
    progress().setPeaceCount(100.0);
    raidState().setEnemyTime(nowMs + 3600000);
    raidState().setEnemyStatus(0);
    progress().setAreaFortHp(gameData().getAreaFortHpMax(area));
    postingTimers().initTwitterTime();
    progress().offWillEnterForeground();
}

} // namespace fixture
