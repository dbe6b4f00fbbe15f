#include "app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

bool AppDelegate::applicationDidFinishLaunching()
{
    eng::Director* director = eng::Director::getInstance();
    const eng::Size window = director->getFrameSize();
    // Windows wider than 2 : 3 get the shorter design.
    const bool wide = window.height > 0.f && window.width / window.height > 0.666f;
    director->setDesignResolutionSize(640.f, wide ? 960.f : 1136.f);
    director->runWithScene(eng::Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    eng::Director::getInstance()->pause();
    eng::AudioEngine::getInstance().pauseAll();
}

void AppDelegate::applicationWillEnterForeground()
{
    eng::Director::getInstance()->resume();
    eng::AudioEngine::getInstance().resumeAll();
}
