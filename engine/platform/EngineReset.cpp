/*
 * Puts the process-wide services back to their starting state in dependency order: the scene graph
 * goes first, then the autorelease pool and the caches, and last the clock, audio and input
 * services that nodes may still call while they are torn down.
 */
#include "engine/platform/EngineReset.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/Clock.h"
#include "engine/io/Random.h"
#include "engine/platform/SocialPostAnswers.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UrlLauncher.h"

namespace eng::platform {

void resetEngine()
{
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderContext(nullptr);
    director->setFrameSize(640.f, 1136.f);
    director->setDesignResolutionSize(640.f, 1136.f);
    // Releases what the director's reset left in the pool, so that those objects no longer hold
    // frames or textures when the caches are emptied.
    AutoreleasePool::current().drain();

    // After the scenes: their sprites hand back the frames and textures they hold.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    Clock::install(nullptr);
    Random::getInstance().useSystemSource();
    AudioEngine::install(nullptr);
    ui::TextInput::install(nullptr);
    ui::UrlLauncher::install(nullptr);
    SocialPostAnswers::getInstance().clear();
}

} // namespace eng::platform
