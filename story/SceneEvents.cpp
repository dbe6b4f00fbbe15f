#include "story/SceneEvents.h"

#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "services/SoundManager.h"
#include "story/StoryEvents.h"

namespace {

void dispatchPicture(const char* eventName, const std::string& value)
{
    eng::ValueMap payload{{story::kKeyPicture, eng::Value(value)}};
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, std::move(payload));
}

} // namespace

bool EventBgm::init(int index, const std::string& tag)
{
    index_ = index;
    file_ = getPara(tag) + ".mp3";
    return true;
}

void EventBgm::exec(eng::Node* /*target*/) { SoundManager::getInstance()->changeBGM(file_, 0.1f); }

bool EventSe::init(int index, const std::string& tag)
{
    index_ = index;
    file_ = getPara(tag) + ".mp3";
    return true;
}

void EventSe::exec(eng::Node* /*target*/) { SoundManager::getInstance()->playSE(file_); }

bool EventBg::init(int index, const std::string& tag)
{
    index_ = index;
    value_ = getPara(tag);
    return true;
}

void EventBg::exec(eng::Node* /*target*/) { dispatchPicture(story::kBackgroundChange, value_); }

bool EventPhoto::init(int index, const std::string& tag)
{
    index_ = index;
    value_ = getPara(tag);
    return true;
}

void EventPhoto::exec(eng::Node* /*target*/) { dispatchPicture(story::kPhotoChange, value_); }
