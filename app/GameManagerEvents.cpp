/*
 * Turns GameManager's screen updates into broadcast events, so the callers name no widget. Each
 * method sends one event: plain signals carry nothing, and the gauges and the attack button send a
 * ValueMap that listeners must read with the same keys. Values go out as given, with no range
 * check or stored copy.
 */
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GameManager.h"
#include "widgets/Broadcast.h"
#include "widgets/GameEvents.h"

using events::broadcast;

using eng::Value;
using eng::ValueMap;
namespace ev = events;

// The payload is a bare bool here, not a map with a key.
void GameManager::goHomeArea(bool immediate) { broadcast(ev::kGoHomeArea, immediate); }
void GameManager::updateArea() { broadcast(ev::kUpdateArea); }
void GameManager::finishArea() { broadcast(ev::kFinishArea); }
void GameManager::updateFortBg() { broadcast(ev::kUpdateFortBg); }
void GameManager::resetButton() { broadcast(ev::kResetButton); }

void GameManager::updateEnemyGauge(double hp, double hpMax)
{
    // Both figures travel together, so a listener can work out the share from one event: 30 of 120
    // is a quarter.
    broadcast(ev::kFortGauge, ValueMap{{ev::kKeyFortHp, Value(hp)}, {ev::kKeyFortHpMax, Value(hpMax)}});
}

void GameManager::updateMotivationGauge(int motivation)
{
    broadcast(ev::kMotivationGauge, ValueMap{{ev::kKeyMotivation, Value(motivation)}});
}

void GameManager::updateVitalityGauge(int vitality, int vitalityMax)
{
    broadcast(ev::kVitalityGauge,
              ValueMap{{ev::kKeyVitality, Value(vitality)}, {ev::kKeyVitalityMax, Value(vitalityMax)}});
}

void GameManager::updateRecoveryGauge(int seconds)
{
    broadcast(ev::kRecoveryGauge, ValueMap{{ev::kKeyRecovery, Value(seconds)}});
}

void GameManager::updatePeaceGauge(double peace)
{
    broadcast(ev::kPeaceGauge, ValueMap{{ev::kKeyPeace, Value(peace)}});
}

void GameManager::updatePeaceGaugeSec(double rate, double bonus)
{
    broadcast(ev::kPeaceRate, ValueMap{{ev::kKeyPeaceRate, Value(rate)}, {ev::kKeyPeaceBonus, Value(bonus)}});
}

void GameManager::updateAttackButton(bool enabled)
{
    broadcast(ev::kAttackButton, ValueMap{{ev::kKeyAttackEnabled, Value(enabled)}});
}
