/*
 * Carries out the sound and picture instructions of a story text. init() keeps the tag's
 * parameter, and exec() hands it either to the sound manager or to a custom event; the target node
 * is not used.
 */
#include "story/SceneEvents.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "services/SoundManager.h"
#include "widgets/StoryEvents.h"

namespace {

void dispatchPicture(const char* eventName, const std::string& value)
{
    // The value travels in a map under kKeyPicture, the key PhotoLayer looks up.
    eng::ValueMap payload{{story::kKeyPicture, eng::Value(value)}};
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, std::move(payload));
}

} // namespace

bool EventWithParameter::init(int index, const std::string& tag)
{
    index_ = index;
    parameter_ = getPara(tag);
    return true;
}

void EventBgm::exec(eng::Node* /*target*/) { SoundManager::getInstance()->changeBGM(getFile(), 0.1f); }

void EventSe::exec(eng::Node* /*target*/) { SoundManager::getInstance()->playSE(getFile()); }

void EventBg::exec(eng::Node* /*target*/) { dispatchPicture(story::kBackgroundChange, parameter_); }

void EventPhoto::exec(eng::Node* /*target*/) { dispatchPicture(story::kPhotoChange, parameter_); }
