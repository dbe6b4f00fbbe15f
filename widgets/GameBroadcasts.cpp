/*
 * Wraps the game's fixed custom events in typed calls, so senders need neither event names nor
 * payload keys. Each call hands its event to broadcast at once and keeps no state. Gauge and
 * button values travel in a map under the shared key constants, while the area and scene events
 * carry a bare flag or nothing.
 */
#include "widgets/GameBroadcasts.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "widgets/Broadcast.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

using events::broadcast;

using eng::Value;
using eng::ValueMap;
namespace ev = events;

// The flag is the payload itself, not a map entry, so a listener must read it as a plain bool.
void GameBroadcasts::goHomeArea(bool immediate) { broadcast(ev::kGoHomeArea, immediate); }
void GameBroadcasts::updateArea() { broadcast(ev::kUpdateArea); }
void GameBroadcasts::finishArea() { broadcast(ev::kFinishArea); }
void GameBroadcasts::updateFortBg() { broadcast(ev::kUpdateFortBg); }
void GameBroadcasts::resetButton() { broadcast(ev::kResetButton); }

void GameBroadcasts::updateEnemyGauge(double hp, double hpMax)
{
    // Value and maximum go in one event, so a listener can work out the fill without remembering
    // an earlier maximum.
    broadcast(ev::kFortGauge, ValueMap{{ev::kKeyFortHp, Value(hp)}, {ev::kKeyFortHpMax, Value(hpMax)}});
}

void GameBroadcasts::updateMotivationGauge(int motivation)
{
    broadcast(ev::kMotivationGauge, ValueMap{{ev::kKeyMotivation, Value(motivation)}});
}

void GameBroadcasts::updateVitalityGauge(int vitality, int vitalityMax)
{
    broadcast(ev::kVitalityGauge,
              ValueMap{{ev::kKeyVitality, Value(vitality)}, {ev::kKeyVitalityMax, Value(vitalityMax)}});
}

void GameBroadcasts::updateRecoveryGauge(int seconds)
{
    broadcast(ev::kRecoveryGauge, ValueMap{{ev::kKeyRecovery, Value(seconds)}});
}

void GameBroadcasts::updatePeaceGauge(double peace)
{
    broadcast(ev::kPeaceGauge, ValueMap{{ev::kKeyPeace, Value(peace)}});
}

void GameBroadcasts::updatePeaceGaugeSec(double rate, double bonus)
{
    broadcast(ev::kPeaceRate, ValueMap{{ev::kKeyPeaceRate, Value(rate)}, {ev::kKeyPeaceBonus, Value(bonus)}});
}

void GameBroadcasts::updateAttackButton(bool enabled)
{
    broadcast(ev::kAttackButton, ValueMap{{ev::kKeyAttackEnabled, Value(enabled)}});
}
