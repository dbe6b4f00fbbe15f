#pragma once
// The progress of a game past its tutorials, written through ResourcesManager: the
// current area `area` in free play, every area at level 1 with its story seen up to
// `area`, vitality full, motivation 0, every time base at `nowMs`, no posting
// bonus running, the raid tutorial done and the enemy an hour away.

#include "state/ResourcesManager.h"

namespace fixture {

inline void writeStartedGame(ResourcesManager& rm, int area, long long nowMs)
{
    rm.setNowAreaNumber(area);
    rm.setGameMode(GameMode::FreePlay);
    rm.clearButtonMask();
    for (int flag = 0; flag <= 4; ++flag)
        rm.setGameFlag(flag, 1);
    for (int a = 0; a <= 13; ++a) {
        rm.setAreaLevel(a, 1);
        rm.setAreaEventFlag(a, a <= area);
        rm.setAreaClearFlag(a, false);
    }
    rm.setVitalityTime(nowMs);
    rm.setVitalityGauge(rm.getVitalityGaugeMax());
    rm.setMotivationTime(nowMs);
    rm.setMotivationGauge(0);
    rm.setPeaceTime(nowMs);
    rm.setPeaceCount(100.0);
    rm.setEnemyTime(nowMs + 3600000);
    rm.setEnemyStatus(0);
    rm.setAreaFortHp(rm.getAreaFortHpMax(area));
    rm.initTwitterTime();
    rm.offWillEnterForeground();
}

} // namespace fixture
