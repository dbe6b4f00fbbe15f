#include "services/AdManager.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/platform/Director.h"
#include "services/NativeLink.h"
#include "state/ResoucesManager.h"
#include "state/StorageManager.h"

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

void AdManager::initAd() { NativeLink::initAd(); }

void AdManager::bannerAdHidden(bool hide) { NativeLink::bannerAdHidden(hide); }

void AdManager::wallAdHidden(bool hide) { NativeLink::wallAdHidden(hide); }

void AdManager::iconAdHidden(bool /*hide*/) {}

void AdManager::iconMenuAdHidden(bool /*hide*/) {}

void AdManager::wallAdOpenMenu() { NativeLink::wallAdOpenMenu(); }

void AdManager::interCheckOpen(int kind) { ResoucesManager::getInstance()->incAdKey(kind); }

void AdManager::setKeyReleased(eng::Node* node)
{
    removeKeyReleased();
    keyListener_ = eng::EventListenerKeyboard::create();
    keyListener_->retain();
    keyListener_->onKeyReleased = [this](eng::KeyCode code, eng::Event* event) { onKeyReleased(code, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener_, node);
}

void AdManager::removeKeyReleased()
{
    if (!keyListener_) return;
    if (keyListener_->isRegistered())
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener_);
    keyListener_->release();
    keyListener_ = nullptr;
}

void AdManager::onKeyReleased(eng::KeyCode code, eng::Event*)
{
    // Escape is the desktop's back key.
    const bool backKey = code == eng::KeyCode::KEY_BACK || code == eng::KeyCode::KEY_ESCAPE;
    if (!backKey || exiting_) return;
    exiting_ = true;
    exitApplication();
}

void AdManager::exitApplication()
{
    StorageManager::getInstance()->saveAndWait();
    eng::Director::getInstance()->end();
}

void AdManager::reset()
{
    removeKeyReleased();
    exiting_ = false;
}
