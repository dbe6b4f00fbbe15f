#include "app/GameManager.h"
#include "engine/base/Value.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"

namespace {

void broadcast(const char* name, eng::EventPayload payload = {})
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, std::move(payload));
}

} // namespace

void GameManager::goHomeArea(bool immediate) { broadcast("W115IQKKAA", immediate); }

void GameManager::resetButton() { broadcast("S566QKK055"); }

void GameManager::updateArea() { broadcast("WSMOF894AA"); }

void GameManager::finishArea() { broadcast("WSMOSW94AA"); }

void GameManager::updateFortBg() { broadcast("WSMOF894A9"); }

void GameManager::updateAttackButton(bool enabled)
{
    broadcast("UI8W16SF3D", eng::ValueMap{{"KEYUSER10", eng::Value(enabled)}});
}
